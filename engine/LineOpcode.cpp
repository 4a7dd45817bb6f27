#include "LineOpcode.h"

#include "EngineErrors.h"
#include "EngineText.h"

namespace scrivane {

std::size_t SkipLineLead(std::string_view line, std::size_t position) {
    std::size_t p = position;
    while (p <= line.size()) {
        const char c = line[p - 1];
        if (c == ' ' || c == '\t') {
            ++p;
        } else if (c == '{') {
            const auto close = line.find('}', p);
            p = close == std::string_view::npos ? line.size() + 1 : close + 2;
        } else {
            break;
        }
    }
    return p;
}

std::uint32_t HexToInt(std::string_view text, const EngineText& tx) {
    std::uint32_t value = 0;
    for (const char c : text) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else {
            throw EIncorrectSymbol(IncorrectSymbolMessage(text, tx));
        }
        value = value * 16u + digit;
    }
    return value;
}

std::uint32_t LineOpcodeOf(std::string_view line, const ReferenceTables& tables,
                           const EngineText& tx) {
    const std::size_t p = SkipLineLead(line, 1);
    if (p + 1 > line.size()) {
        return 0;
    }
    const char c = line[p - 1];
    if (c == '0' || c == '8') {
        return HasOpcodeForm(line, p) ? HexToInt(line.substr(p - 1, 4), tx) : 0;
    }
    if (!IsWordStart(c)) {
        return 0;
    }
    std::size_t end = p;
    while (end < line.size() && IsWordChar(line[end])) {
        ++end;
    }
    const std::string_view opcode = tables.KeywordOpcode(line.substr(p - 1, end - p + 1));
    return opcode.empty() ? 0 : HexToInt(opcode, tx);
}

} // namespace scrivane
