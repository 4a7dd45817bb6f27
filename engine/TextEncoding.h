// The run's two text encodings, Windows-1251 and UTF-8, and the one way between them and
// Unicode: the run, the command line and the window all read and write text through here.
#pragma once

#include "ConversionHost.h"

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
// Reads the character at `pos`, which must lie inside `text`.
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

// UTF-8 text in Windows-1251, with "?" for each character the code page cannot hold (and so
// for each U+FFFD that ReadUtf8 reads).
std::string Utf8ToCp1251(std::string_view utf8);

} // namespace scrivane
