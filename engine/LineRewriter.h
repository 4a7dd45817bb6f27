// The character scan that rewrites one line: globals become their constants, global array
// elements become slot references, and with gaps closed locals get their new numbers. Quotes,
// braces and everything after "//" are left as they are.
#pragma once

#include "ConversionState.h"

#include <string>

namespace scrivane {

// Rewrites the line that stands in `text` from `lineStart` to its end; true when its text
// changed.
bool RewriteVariables(const RunContext& run, std::string& text, std::size_t lineStart);

} // namespace scrivane
