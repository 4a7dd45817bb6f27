// Report texts as the inside of a JSON string, written straight into the report's buffer.
#pragma once

#include "ConversionHost.h"

#include <string>
#include <string_view>

namespace scrivane::cli {

// Appends `bytes` decoded from the run's encoding to UTF-8, with the quote, the backslash and
// the characters below U+0020 escaped ("\b", "\t", "\n", "\f", "\r", otherwise "\u00xx").
// Invalid UTF-8 becomes U+FFFD: once for a byte that cannot start a character, and once for
// a sequence broken off early, the byte that breaks it then read afresh.
void AppendJsonText(std::string& out, std::string_view bytes, TextEncoding encoding);

} // namespace scrivane::cli
