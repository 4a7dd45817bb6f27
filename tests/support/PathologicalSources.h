// Sources made to show a run that grows faster than its input: each is generated at its size n
// and at 10·n, and the larger run should take about ten times as long, not a hundred. The
// engine's growth test and its growth benchmark both go through this one table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace scrivane::test {

struct PathologicalSource {
    const char* name;
    // The smaller of the two sizes, in the generator's own unit (tokens, names, bytes...):
    // large enough that the run at n takes well above timer noise.
    std::size_t n;
    std::string (*make)(std::size_t size);
    // Locals renumbered without gaps, so that they are given slots one by one too.
    bool closeGaps;
};

const std::vector<PathologicalSource>& PathologicalSources();

} // namespace scrivane::test
