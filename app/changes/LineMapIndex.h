// A delivered run's line map, looked up both ways: the source line behind a result line and the
// first result line of a source line. Lines count from 0 here, as the editors count them; -1
// stands for none.
#pragma once

#include "ConversionHost.h"

#include <vector>

namespace scrivane {

class TLineMapIndex {
public:
    TLineMapIndex() = default;
    explicit TLineMapIndex(std::vector<ResultLine> lines);

    [[nodiscard]] bool Empty() const { return lines_.empty(); }
    [[nodiscard]] const std::vector<ResultLine>& Lines() const { return lines_; }
    // The result line's entry, or nullptr beyond the map.
    [[nodiscard]] const ResultLine* Entry(int resultLine) const;
    [[nodiscard]] int SourceOf(int resultLine) const;
    [[nodiscard]] int ResultOf(int sourceLine) const;

private:
    std::vector<ResultLine> lines_;
    std::vector<int> firstResult_; // per source line
};

} // namespace scrivane
