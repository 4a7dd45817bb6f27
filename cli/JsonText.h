// Report texts as the inside of a JSON string, written straight into the report's buffer.
#pragma once

#include "ConversionHost.h"

#include <string>
#include <string_view>

namespace scrivane::cli {

// Appends `bytes` decoded from the run's encoding to UTF-8, with the quote, the backslash and
// the characters below U+0020 escaped ("\b", "\t", "\n", "\f", "\r", otherwise "\u00xx").
// UTF-8 that is not well-formed gets U+FFFD where ReadUtf8 puts it, once per maximal subpart.
void AppendJsonText(std::string& out, std::string_view bytes, TextEncoding encoding);

} // namespace scrivane::cli
