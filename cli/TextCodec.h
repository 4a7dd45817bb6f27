// Conversions between the run's byte encoding and the UTF-8 of the terminal and the JSON
// report. The run works on Windows-1251 bytes unless told to work on UTF-8.
#pragma once

#include "ConversionHost.h"

#include <optional>
#include <string>
#include <string_view>

namespace scrivane::cli {

// Windows-1251 is decoded byte by byte (the unassigned 0x98 becomes U+FFFD); UTF-8 passes
// through unchanged, invalid sequences included.
std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding);

// UTF-8 text in the run's encoding; nothing when a character has no Windows-1251 byte or the
// text is not valid UTF-8.
std::optional<std::string> EncodeFromUtf8(std::string_view utf8, TextEncoding encoding);

} // namespace scrivane::cli
