// `scrivane-cli tokens`: prints the lexer's tokens of a file, for debugging colouring and tests.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace scrivane::cli {

// Conversion-run mode: the whole text as one line, every token down to the final tkNull.
void PrintWholeTextTokens(std::string_view bytes, std::ostream& out);

// Editor mode: line by line with the range carried over, then each line's stored range.
void PrintLineTokens(std::string_view bytes, std::ostream& out);

// "\r", "\n", "\t", "\\" and \xNN for the other bytes below 32 and from 127 up.
void AppendEscaped(std::string_view bytes, std::ostream& out);

} // namespace scrivane::cli
