#include "SourceLines.h"

namespace scrivane {

std::vector<std::string_view> SplitSourceLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    if (bytes.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Most bytes are above CR: one comparison passes them.
        if (static_cast<unsigned char>(c) > '\r' || (c != '\r' && c != '\n')) {
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.push_back(bytes.substr(start));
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
