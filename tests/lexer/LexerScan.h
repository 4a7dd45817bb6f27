// Runs the lexer over a text the way its two clients do and records every token, so tests can
// compare whole token streams against tables.
#pragma once

#include "Sanny.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane::test {

struct ScannedToken {
    std::int32_t pos;
    std::string text;
    TokenKind kind;
    VarKind varKind;
    RangeState range; // the range right after the token was scanned
};

// Conversion-run mode: ResetRange, SetLine with the whole text (shared) and line 1, Next until
// GetEol.
// The final tkNull token is recorded too.
std::vector<ScannedToken> ScanWholeText(std::string_view text);

// Scans one line on `lexer` with the range it has, up to GetEol (tkNull not recorded).
std::vector<ScannedToken> ScanLine(TSynSannySyn& lexer, std::string_view line,
                                   std::int32_t lineNumber);

} // namespace scrivane::test
