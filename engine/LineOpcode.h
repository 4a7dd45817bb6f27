// Which opcode a source line executes: four hex digits and a colon, or a command word that
// the builder translates into an opcode. Positions are 1-based, as in the line scans.
#pragma once

#include "EngineText.h"
#include "ReferenceTables.h"

#include <cstdint>
#include <string_view>

namespace scrivane {

// The opcode of `line`, or kNoOpcode when it starts with neither form. Throws EIncorrectSymbol when
// a command word's opcode text in the keyword table is not hexadecimal.
std::uint32_t LineOpcodeOf(std::string_view line, const ReferenceTables& tables,
                           const EngineText& tx);

// The first position from `position` on that is not inside the leading blanks, tabs and brace
// comments; past the end when the line has nothing else.
std::size_t SkipLineLead(std::string_view line, std::size_t position);

// Hexadecimal text to a 32-bit value (more than eight digits wrap). Throws EIncorrectSymbol
// naming the text on any other character.
std::uint32_t HexToInt(std::string_view text, const EngineText& tx);

constexpr bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
constexpr bool IsWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool IsHexChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The opcode form at 1-based `p`: "0" or "8", three hex digits, ":". Inline: every line of a
// run is tested.
constexpr bool HasOpcodeForm(std::string_view line, std::size_t p) {
    if (p < 1 || p + 4 > line.size()) {
        return false;
    }
    const std::string_view form = line.substr(p - 1, 5);
    return (form[0] == '0' || form[0] == '8') && IsHexChar(form[1]) && IsHexChar(form[2]) &&
           IsHexChar(form[3]) && form[4] == ':';
}

} // namespace scrivane
