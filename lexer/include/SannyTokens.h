// The lexer's one-byte enumerations. The token-kind numbers are fixed: the conversion engine
// tests kinds by number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scrivane {

// The values double as indexes: kTokenKindNames lists its sixteen names in this same order, so a
// new kind goes after 15 and needs a name there too.
enum TokenKind : std::uint8_t {
    tkClass = 0,
    tkClassCommand = 1,
    tkComment = 2,
    tkDirective = 3,
    tkIdentifier = 4,
    tkKey = 5,
    tkLabel = 6,
    tkModel = 7,
    tkNull = 8,
    tkNumber = 9,
    tkOpcode = 10,
    tkSpace = 11,
    tkString = 12,
    tkTest = 13,
    tkUnknown = 14,
    tkVar = 15
};

// Values run without gaps from 0, because kRangeStateNames is read by position; rsOpcode, 14, is
// the last of its fifteen names.
enum RangeState : std::uint8_t {
    rsNone = 0,
    rsBraceComment = 1,
    rsLineComment = 2,
    rsSingleQuoted = 3,
    rsDoubleQuoted = 4,
    rsDirective = 5,
    rsLabel = 6,
    rsGlobalVar = 7,
    rsModel = 8,
    rsNumber = 9,
    rsHexNumber = 10,
    rsLocalVar = 11,
    rsLabelDef = 12,
    rsAmpersandVar = 13,
    rsOpcode = 14
};

enum VarKind : std::uint8_t {
    vkGlobal = 0,
    vkGlobalS = 1,
    vkGlobalV = 2,
    vkLocal = 3,
    vkLocalS = 4,
    vkLocalV = 5,
    vkAmpersand = 6
};

inline constexpr std::array<std::string_view, 16> kTokenKindNames = {
    "tkClass",  "tkClassCommand", "tkComment", "tkDirective", "tkIdentifier", "tkKey",
    "tkLabel",  "tkModel",        "tkNull",    "tkNumber",    "tkOpcode",     "tkSpace",
    "tkString", "tkTest",         "tkUnknown", "tkVar"};

inline constexpr std::array<std::string_view, 7> kVarKindNames = {
    "vkGlobal", "vkGlobalS", "vkGlobalV", "vkLocal", "vkLocalS", "vkLocalV", "vkAmpersand"};

inline constexpr std::array<std::string_view, 15> kRangeStateNames = {
    "rsNone",      "rsBraceComment", "rsLineComment", "rsSingleQuoted", "rsDoubleQuoted",
    "rsDirective", "rsLabel",        "rsGlobalVar",   "rsModel",        "rsNumber",
    "rsHexNumber", "rsLocalVar",     "rsLabelDef",    "rsAmpersandVar", "rsOpcode"};

// Process-wide character tables, built at compile time.
struct SannyCharTables {
    std::array<bool, 256> identChar{};         // "0".."9", "A".."Z", "_", "a".."z"
    // Both cases of a letter share a value, so a sum over these is blind to case: "Ab" and "aB"
    // both add up to 1 + 2 = 3.
    std::array<std::int32_t, 256> hashValue{}; // letters 1..26 in either case, "_" 31, else 0
    std::array<bool, 256> keyChar{};           // letters and "_": the bytes the hash adds up
};

// The ranges are compared as plain numbers, so no locale plays a part, and bytes from 0x80 up keep
// the false and 0 that the braces in the struct gave them.
constexpr SannyCharTables MakeSannyCharTables() {
    SannyCharTables t;
    for (int c = 0; c < 256; ++c) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        const auto i = static_cast<std::size_t>(c);
        t.identChar[i] = upper || lower || digit || c == '_';
        t.keyChar[i] = upper || lower || c == '_';
        if (upper) {
            // "C" gives 67 - 65 + 1 = 3, and "c" reaches the same 3 in the branch below.
            t.hashValue[i] = c - 'A' + 1;
        } else if (lower) {
            t.hashValue[i] = c - 'a' + 1;
        } else if (c == '_') {
            t.hashValue[i] = 31;
        }
    }
    return t;
}

// Index with an unsigned byte: a plain char may be negative from 0x80 on and would reach outside
// the arrays.
inline constexpr SannyCharTables kSannyChars = MakeSannyCharTables();

} // namespace scrivane
