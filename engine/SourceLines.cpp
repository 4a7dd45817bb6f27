#include "SourceLines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace scrivane {
namespace {

std::size_t JoinedSize(const std::vector<std::string_view>& lines) {
    std::size_t total = 0;
    for (const auto line : lines) {
        total += line.size() + 2;
    }
    return lines.empty() ? 0 : total - 2;
}

} // namespace

std::vector<std::string_view> SplitSourceLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    if (bytes.empty()) {
        return lines;
    }
    // Room for lines of 16 bytes on average, which scripts' lines hardly ever fall short of:
    // counting the line ends first would cost more than the list growing once in a while.
    lines.reserve(bytes.size() / 16 + 1);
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

PaddedText JoinSourceLines(const std::vector<std::string_view>& lines) {
    PaddedText text;
    text.Resize(JoinedSize(lines));
    char* out = text.data();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
        out = std::copy(lines[i].begin(), lines[i].end(), out);
    }
    return text;
}

SourceText MakeSourceText(PaddedText bytes) {
    auto text = std::make_shared<const PaddedText>(std::move(bytes));
    SourceText source{nullptr, SplitSourceLines(text->View())};
    // The lines and their breaks make up the bytes; only CR LF breaks take two bytes each.
    if (JoinedSize(source.lines) == text->size()) {
        source.joined = std::move(text);
        return source;
    }
    source.joined = std::make_shared<const PaddedText>(JoinSourceLines(source.lines));
    std::size_t at = 0;
    for (auto& line : source.lines) {
        line = source.joined->View().substr(at, line.size());
        at += line.size() + 2;
    }
    return source;
}

} // namespace scrivane
