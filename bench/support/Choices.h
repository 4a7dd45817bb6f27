// A deterministic stream of choices for the benchmarks' generated sources, so that every run
// works on the same text.
#pragma once

#include <cstdint>

namespace scrivane::bench {

class Choices {
public:
    explicit constexpr Choices(std::uint64_t seed) : state_(seed) {}

    // The next choice, one of 0..n-1.
    std::uint32_t Below(std::uint32_t n) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state_ >> 33) % n;
    }

private:
    std::uint64_t state_;
};

} // namespace scrivane::bench
