// Windows-1251, the code page of the builder's files, as a table of our own: every byte has a
// character (0x98, unassigned in the code page, stands for U+0098 so that any file survives a
// round trip), and a character without a byte is reported instead of being guessed.
#pragma once

#include <cstdint>
#include <optional>

namespace scrivane {

char16_t Windows1251Char(std::uint8_t byte);
// The byte for `character`, or nothing when Windows-1251 cannot hold it.
std::optional<std::uint8_t> Windows1251Byte(char32_t character);

} // namespace scrivane
