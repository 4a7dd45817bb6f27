#include "SourceLines.h"

#include <cstring>

namespace scrivane {

std::vector<std::string_view> SplitSourceLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    if (bytes.empty()) {
        return lines;
    }
    // The next CR and the next LF are each found by memchr, which scans far faster than a loop
    // over bytes; the nearer one ends the line.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at != nullptr ? static_cast<const char*>(at) : end;
    };
    const char* start = begin;
    const char* cr = next(begin, '\r');
    const char* lf = next(begin, '\n');
    while (cr != end || lf != end) {
        const char* brk = cr < lf ? cr : lf;
        lines.emplace_back(start, static_cast<std::size_t>(brk - start));
        start = brk + (brk == cr && lf != end && brk + 1 == lf ? 2 : 1);
        if (cr < start) {
            cr = next(start, '\r');
        }
        if (lf < start) {
            lf = next(start, '\n');
        }
    }
    lines.emplace_back(start, static_cast<std::size_t>(end - start));
    return lines;
}

std::string JoinSourceLines(const std::vector<std::string_view>& lines) {
    std::size_t total = 0;
    for (const auto line : lines) {
        total += line.size() + 2;
    }
    std::string text;
    text.reserve(total);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

} // namespace scrivane
