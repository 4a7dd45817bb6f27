/*
 * Answers which array of locals a slot number falls into. Build sorts the arrays by base and
 * stores the highest last slot of each segment in a tree; Find limits the search to bases below n
 * and descends to the rightmost one that reaches n. Build replaces all earlier contents.
 */
#include "LocalArrays.h"

#include <algorithm>

namespace scrivane {

void LocalArrays::Build(std::vector<std::pair<std::int64_t, std::int64_t>> plainLocals) {
    std::sort(plainLocals.begin(), plainLocals.end());
    bases_.clear();
    lasts_.clear();
    for (const auto& [base, size] : plainLocals) {
        // A single slot cannot reach any number above its own base.
        if (size > 1) {
            bases_.push_back(base);
            lasts_.push_back(base + size - 1);
        }
    }
    // The root is node 1 and the children of k are 2k and 2k + 1; four nodes per array are enough
    // for that numbering.
    tree_.assign(bases_.empty() ? 0 : 4 * bases_.size(), -1);
    const auto build = [this](auto& self, std::size_t node, std::size_t lo,
                              std::size_t hi) -> std::int64_t {
        if (hi - lo == 1) {
            return tree_[node] = lasts_[lo];
        }
        const std::size_t mid = (lo + hi) / 2;
        return tree_[node] =
                   std::max(self(self, 2 * node, lo, mid), self(self, 2 * node + 1, mid, hi));
    };
    if (!bases_.empty()) {
        build(build, 1, 0, bases_.size());
    }
}

std::int64_t LocalArrays::RightmostReaching(std::size_t node, std::size_t lo, std::size_t hi,
                                            std::size_t limit, std::int64_t n) const {
    // Prunes segments whose bases are all n or higher, or whose runs all end before n.
    if (lo >= limit || tree_[node] < n) {
        return -1;
    }
    if (hi - lo == 1) {
        return static_cast<std::int64_t>(lo);
    }
    const std::size_t mid = (lo + hi) / 2;
    // Going right first yields the highest base: with runs 5..8 and 7..8, Find(8) gives base 7,
    // offset 1.
    const std::int64_t right = RightmostReaching(2 * node + 1, mid, hi, limit, n);
    return right >= 0 ? right : RightmostReaching(2 * node, lo, mid, limit, n);
}

EnclosingArray LocalArrays::Find(std::int64_t n) const {
    if (n <= 0 || bases_.empty()) {
        return {};
    }
    // The limit excludes a base equal to n, so an array's first slot is not reported as its
    // element.
    const auto limit = static_cast<std::size_t>(std::lower_bound(bases_.begin(), bases_.end(), n) -
                                                bases_.begin());
    const std::int64_t index = RightmostReaching(1, 0, bases_.size(), limit, n);
    if (index < 0) {
        return {};
    }
    const std::int64_t base = bases_[static_cast<std::size_t>(index)];
    return {true, base, n - base};
}

} // namespace scrivane
