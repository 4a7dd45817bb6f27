// The run's two text encodings, Windows-1251 and UTF-8, and the one way between them and
// Unicode: the run, the command line and the window all read and write text through here.
#pragma once

#include "ConversionHost.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scrivane {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The Unicode code point of a Windows-1251 byte. The one unassigned byte, 0x98, stands for
// U+0098, so that every byte survives a round trip through Unicode.
char32_t Cp1251ToUnicode(std::uint8_t byte);
// The Windows-1251 byte of a code point, or nothing when the code page cannot hold it.
std::optional<std::uint8_t> UnicodeToCp1251(char32_t codePoint);

// One character read from UTF-8. A well-formed sequence is one of the byte patterns that
// Unicode allows (no overlong forms, no surrogates, nothing past U+10FFFF). Anything else reads
// as U+FFFD, once for each maximal subpart: the longest start of a well-formed sequence found
// there, or else the one byte that starts none. This is Unicode's recommended practice, the one
// the WHATWG and W3C encoding standard prescribes, so other programs replace the same bytes.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes read, at least 1
    bool wellFormed = false;
};
// Reads the character at `pos`, which must lie inside `text`. Inline, below: the report and the
// window read every character of long texts through it.
Utf8Char ReadUtf8(std::string_view text, std::size_t pos);

// The UTF-8 form of a code point up to U+10FFFF (a surrogate is written as if it were one).
void AppendUtf8(std::string& out, char32_t cp);

bool IsValidUtf8(std::string_view text);
bool HasNonAscii(std::string_view bytes);

// Text in the run's encoding as UTF-8. It never fails: UTF-8 that is not well-formed comes out
// with U+FFFD where ReadUtf8 puts it.
std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding);

// UTF-8 text in the run's encoding; nothing when it is not well-formed or holds a character
// the encoding cannot.
std::optional<std::string> EncodeFromUtf8(std::string_view utf8, TextEncoding encoding);

// Appends `c`, read by ReadUtf8 from the bytes `utf8`, in `encoding`. False, with nothing
// appended, when it is not well-formed or the encoding cannot hold it.
bool AppendEncoded(std::string& out, std::string_view utf8, const Utf8Char& c,
                   TextEncoding encoding);

// UTF-8 text in Windows-1251, with "?" for each character the code page cannot hold (and so
// for each U+FFFD that ReadUtf8 reads).
std::string Utf8ToCp1251(std::string_view utf8);

namespace utf8_detail {

// What may follow each lead byte, as Unicode's Table 3-7 lists it: the length of the sequence
// and the range of its second byte; the bytes after that lie in 80..BF. Length 0: the byte
// starts no sequence.
struct LeadRule {
    std::uint8_t length = 0;
    std::uint8_t low = 0;
    std::uint8_t high = 0;
};

inline constexpr std::array<LeadRule, 256> kLeadRules = [] {
    struct Row {
        std::uint8_t first;
        std::uint8_t last;
        LeadRule rule;
    };
    constexpr std::array<Row, 8> kRows = {{
        {0xC2, 0xDF, {2, 0x80, 0xBF}},
        {0xE0, 0xE0, {3, 0xA0, 0xBF}}, // no overlong form
        {0xE1, 0xEC, {3, 0x80, 0xBF}},
        {0xED, 0xED, {3, 0x80, 0x9F}}, // no surrogate
        {0xEE, 0xEF, {3, 0x80, 0xBF}},
        {0xF0, 0xF0, {4, 0x90, 0xBF}}, // no overlong form
        {0xF1, 0xF3, {4, 0x80, 0xBF}},
        {0xF4, 0xF4, {4, 0x80, 0x8F}}, // nothing past U+10FFFF
    }};
    std::array<LeadRule, 256> rules{};
    for (const Row& row : kRows) {
        for (std::size_t b = row.first; b <= row.last; ++b) {
            rules[b] = row.rule;
        }
    }
    return rules;
}();

} // namespace utf8_detail

// Two-byte characters (Cyrillic among them) return before the loop, which would take twice as
// long over them: its length comes from the table, so the compiler cannot unroll it.
inline Utf8Char ReadUtf8(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    const utf8_detail::LeadRule rule = utf8_detail::kLeadRules[lead];
    const auto at = [text, pos](std::size_t k) {
        return pos + k < text.size() ? static_cast<std::uint8_t>(text[pos + k]) : std::uint8_t{0};
    };
    const std::uint8_t second = at(1);
    if (rule.length == 0 || second < rule.low || second > rule.high) {
        return {kReplacementCharacter, 1, false};
    }
    char32_t cp = ((lead & (0x7Fu >> rule.length)) << 6) | (second & 0x3Fu);
    if (rule.length == 2) {
        return {cp, 2, true};
    }
    for (std::size_t k = 2; k < rule.length; ++k) {
        const std::uint8_t next = at(k);
        if ((next & 0xC0) != 0x80) {
            return {kReplacementCharacter, k, false};
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {cp, rule.length, true};
}

} // namespace scrivane
