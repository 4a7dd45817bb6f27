#include "SourceLines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace scrivane {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Where each line of `bytes` starts, and how many of the line ends are a lone CR or LF.
struct LineStarts {
    std::vector<std::size_t> starts;
    std::size_t loneEnds = 0;
};

LineStarts FindLineStarts(std::string_view bytes) {
    LineStarts found;
    if (bytes.empty()) {
        return found;
    }
    // Room for lines of 16 bytes on average, which scripts' lines hardly ever fall short of:
    // counting the line ends first would cost more than the list growing once in a while. One
    // more for the offset after the last line, which SourceText keeps.
    found.starts.reserve(bytes.size() / 16 + 2);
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
        found.starts.push_back(static_cast<std::size_t>(start - begin));
        const char* brk = cr < lf ? cr : lf;
        const bool crLf = brk == cr && lf != end && brk + 1 == lf;
        found.loneEnds += crLf ? 0 : 1;
        start = brk + (crLf ? 2 : 1);
        if (cr < start) {
            cr = next(start, '\r');
        }
        if (lf < start) {
            lf = next(start, '\n');
        }
    }
    found.starts.push_back(static_cast<std::size_t>(start - begin));
    return found;
}

// The length of the line that starts at starts[i], before its line end.
std::size_t LineLength(std::string_view bytes, const std::vector<std::size_t>& starts,
                       std::size_t i) {
    if (i + 1 == starts.size()) {
        return bytes.size() - starts[i];
    }
    const std::size_t next = starts[i + 1];
    // A line holds no CR or LF, so CR LF right before the next line is its line end.
    const bool crLf = next - starts[i] >= 2 && bytes.substr(next - 2, 2) == kCrLf;
    return next - starts[i] - (crLf ? 2 : 1);
}

// The lines of `bytes` joined by CR LF into `joined`, which is `size` bytes long; `starts`
// become the lines' offsets there.
PaddedText Rejoin(std::string_view bytes, std::vector<std::size_t>& starts, std::size_t size) {
    PaddedText joined;
    joined.Resize(size);
    char* const begin = joined.data();
    char* out = begin;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::string_view line = bytes.substr(starts[i], LineLength(bytes, starts, i));
        if (i > 0) {
            out = std::copy(kCrLf.begin(), kCrLf.end(), out);
        }
        starts[i] = static_cast<std::size_t>(out - begin);
        out = std::copy(line.begin(), line.end(), out);
    }
    return joined;
}

} // namespace

std::vector<std::string_view> SplitSourceLines(std::string_view bytes) {
    const LineStarts found = FindLineStarts(bytes);
    std::vector<std::string_view> lines;
    lines.reserve(found.starts.size());
    for (std::size_t i = 0; i < found.starts.size(); ++i) {
        lines.push_back(bytes.substr(found.starts[i], LineLength(bytes, found.starts, i)));
    }
    return lines;
}

SourceText JoinSourceLines(const std::vector<std::string_view>& lines) {
    std::vector<std::size_t> starts;
    starts.reserve(lines.size() + 1);
    std::size_t at = 0;
    for (const auto line : lines) {
        starts.push_back(at);
        at += line.size() + kCrLf.size();
    }
    starts.push_back(lines.empty() ? kCrLf.size() : at);
    PaddedText joined;
    joined.Resize(at - kCrLf.size() * static_cast<std::size_t>(!lines.empty()));
    char* out = joined.data();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out = std::copy(lines[i].begin(), lines[i].end(), out);
        if (i + 1 < lines.size()) {
            out = std::copy(kCrLf.begin(), kCrLf.end(), out);
        }
    }
    return {std::make_shared<const PaddedText>(std::move(joined)), std::move(starts)};
}

SourceText MakeSourceText(PaddedText bytes) {
    auto [starts, loneEnds] = FindLineStarts(bytes.View());
    // A lone CR or LF takes one byte, its CR LF in the joined text two.
    const std::size_t size = bytes.size() + loneEnds;
    auto joined = std::make_shared<const PaddedText>(
        loneEnds == 0 ? std::move(bytes) : Rejoin(bytes.View(), starts, size));
    starts.push_back(size + kCrLf.size());
    return {std::move(joined), std::move(starts)};
}

SourceText MakeSourceText(PaddedText joined, std::vector<std::size_t> starts) {
    starts.push_back(joined.size() + kCrLf.size());
    return {std::make_shared<const PaddedText>(std::move(joined)), std::move(starts)};
}

} // namespace scrivane
