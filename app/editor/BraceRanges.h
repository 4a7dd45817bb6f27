// The range left at the end of many lines, found without styling them: only a brace comment
// carries from one line to the next, so only the lines that hold a brace need a look, and most
// of those are settled by where their last braces stand. The rest go to the scanner whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace scrivane {

// The range after one line (its text without the line end) that starts in `range`, as the
// scanner leaves it.
using LineRangeLexer = std::function<std::intptr_t(std::string_view line, std::intptr_t range)>;

// The range after the last of `lines`, which start in `range`. `lines` ends at a line start; its
// line ends are those of the editor (LF, CR LF or CR). Gives what scanning the lines one by one
// with `lexLine` would give.
[[nodiscard]] std::intptr_t RangeAfterLines(std::string_view lines, std::intptr_t range,
                                            const LineRangeLexer& lexLine);

} // namespace scrivane
