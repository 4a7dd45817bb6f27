#include "editor/BraceRanges.h"

#include "SannyTokens.h"

#include <algorithm>

namespace scrivane {
namespace {

// True when a line that starts outside a comment surely ends outside one: it opens none, or
// every brace it opens is closed later in it. Whether a brace opens a comment (it may stand in a
// string or after a line comment) need not be known: a comment ends at the first closing brace
// after its opening.
bool EndsOutsideComment(std::string_view text) {
    const std::size_t lastOpen = text.rfind('{');
    if (lastOpen == std::string_view::npos) {
        return true;
    }
    const std::size_t lastClose = text.rfind('}');
    return lastClose != std::string_view::npos && lastClose > lastOpen;
}

// `line` holds the brace that would change `range`: a closing one in a comment, an opening one
// outside.
std::intptr_t RangeAfterLine(std::string_view line, std::intptr_t range,
                             const LineRangeLexer& lexLine) {
    // The scanner ends a line at its first NUL.
    if (line.find('\0') == std::string_view::npos) {
        std::string_view rest = line;
        if (range == rsBraceComment) {
            rest.remove_prefix(line.find('}') + 1);
        }
        if (EndsOutsideComment(rest)) {
            return rsNone;
        }
    }
    return lexLine(line, range);
}

} // namespace

std::intptr_t RangeAfterLines(std::string_view lines, std::intptr_t range,
                              const LineRangeLexer& lexLine) {
    std::size_t pos = 0;
    while (pos < lines.size()) {
        // A line without the brace that would change the range leaves it as it is.
        const std::size_t brace = lines.find(range == rsBraceComment ? '}' : '{', pos);
        if (brace == std::string_view::npos) {
            break;
        }
        const std::size_t lineEnd = std::min(lines.find_first_of("\r\n", brace), lines.size());
        const std::size_t before = lines.find_last_of("\r\n", brace);
        const std::size_t lineStart =
            before == std::string_view::npos || before < pos ? pos : before + 1;
        range = RangeAfterLine(lines.substr(lineStart, lineEnd - lineStart), range, lexLine);
        pos = lineEnd + 1;
        if (lineEnd < lines.size() && lines[lineEnd] == '\r' && pos < lines.size() &&
            lines[pos] == '\n') {
            ++pos;
        }
    }
    return range;
}

} // namespace scrivane
