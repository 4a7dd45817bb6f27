// FindEnclosingArray over the locals written plainly as "m@": the highest m below n whose run
// of slots (m to m + size - 1) reaches n. Built once after the declaration scan; each query is
// a binary search plus a descent in a max-tree, whatever the numbers in the source.
#pragma once

#include <cstdint>
#include <vector>

namespace scrivane {

struct EnclosingArray {
    bool found = false;
    std::int64_t base = -1;
    std::int64_t offset = -1;
};

class LocalArrays {
public:
    // (m, size) of every local named exactly m followed by "@".
    void Build(std::vector<std::pair<std::int64_t, std::int64_t>> plainLocals);
    [[nodiscard]] EnclosingArray Find(std::int64_t n) const;

private:
    [[nodiscard]] std::int64_t RightmostReaching(std::size_t node, std::size_t lo, std::size_t hi,
                                                 std::size_t limit, std::int64_t n) const;

    std::vector<std::int64_t> bases_; // sorted ascending
    std::vector<std::int64_t> lasts_; // last slot of each, same order
    std::vector<std::int64_t> tree_;  // max of lasts_ per segment
};

} // namespace scrivane
