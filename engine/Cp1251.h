// Windows-1251, the 8-bit code page of the tool's own texts and of most scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scrivane {

// The Unicode code point of a Windows-1251 byte. The one unassigned byte, 0x98, stands for
// U+0098, so that every byte survives a round trip through Unicode.
char32_t Cp1251ToUnicode(std::uint8_t byte);
// The Windows-1251 byte of a code point, or nothing when the code page cannot hold it.
std::optional<std::uint8_t> UnicodeToCp1251(char32_t codePoint);

// Whole texts. Characters the code page cannot hold (or malformed UTF-8) encode to "?".
std::string Cp1251ToUtf8(std::string_view bytes);
std::string Utf8ToCp1251(std::string_view utf8);

} // namespace scrivane
