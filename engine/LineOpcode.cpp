/*
 * Finds the opcode at the start of a source line. LineOpcodeOf skips the lead, then reads either
 * the numeric form directly or a command word through the keyword table, whose text HexToInt
 * checks.
 */
#include "LineOpcode.h"

#include "EngineErrors.h"
#include "EngineText.h"
#include "Opcodes.h"

namespace scrivane {
namespace {

// The value of digits already known to be hexadecimal: nearly every line starts with four of
// them, so they are read without the checks HexToInt makes.
std::uint32_t KnownHexValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto lower = static_cast<std::uint32_t>(c | 0x20);
        // Setting bit 0x20 turns "A" to "F" into lower case and leaves digits unchanged, as they
        // already have it.
        value = value * 16u + (c <= '9' ? lower - '0' : lower - 'a' + 10);
    }
    return value;
}

} // namespace

// Needs a position of at least 1, since characters are read at p - 1.
std::size_t SkipLineLead(std::string_view line, std::size_t position) {
    std::size_t p = position;
    while (p <= line.size()) {
        const char c = line[p - 1];
        if (c == ' ' || c == '\t') {
            ++p;
        } else if (c == '{') {
            const auto close = line.find('}', p);
            // The index close counts from 0, so close + 2 is the 1-based position after the brace:
            // in "{a} 0001:" close is 2 and p becomes 4. An unclosed brace swallows the rest of
            // the line.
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
    // Also true when just one character is left, too short for the numeric form.
    if (p + 1 > line.size()) {
        return kNoOpcode;
    }
    const char c = line[p - 1];
    if (c == '0' || c == '8') {
        return HasOpcodeForm(line, p) ? KnownHexValue(line.substr(p - 1, 4)) : kNoOpcode;
    }
    if (!IsWordStart(c)) {
        return kNoOpcode;
    }
    std::size_t end = p;
    // On leaving the loop, end is the 1-based position of the word's last character: for "wait 0"
    // p is 1 and end is 4.
    while (end < line.size() && IsWordChar(line[end])) {
        ++end;
    }
    const std::string_view opcode = tables.KeywordOpcode(line.substr(p - 1, end - p + 1));
    return opcode.empty() ? kNoOpcode : HexToInt(opcode, tx);
}

} // namespace scrivane
