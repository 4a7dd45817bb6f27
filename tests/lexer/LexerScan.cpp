/*
 * Steps the lexer through a text and records a snapshot of its state at each token. ScanWholeText
 * uses a new lexer and includes the end token, so its result is never empty. ScanLine uses the
 * caller's lexer with the range it already holds, and leaves the end token out.
 */
#include "LexerScan.h"

#include "PaddedText.h"

#include <memory>

namespace scrivane::test {
namespace {

ScannedToken Current(const TSynSannySyn& lexer) {
    return {lexer.GetTokenPos(), lexer.GetToken(), lexer.GetTokenKindValue(), lexer.GetVarKind(),
            static_cast<RangeState>(lexer.GetRange())};
}

} // namespace

std::vector<ScannedToken> ScanWholeText(std::string_view text) {
    TSynSannySyn lexer;
    lexer.ResetRange();
    // Shared, as the conversion run hands its text over; editor mode covers the copying form.
    lexer.SetLine(std::make_shared<const PaddedText>(text), 1);
    std::vector<ScannedToken> tokens;
    for (;;) {
        // Recorded before the end check, which is how the end token gets in.
        tokens.push_back(Current(lexer));
        if (lexer.GetEol()) {
            return tokens;
        }
        lexer.Next();
    }
}

std::vector<ScannedToken> ScanLine(TSynSannySyn& lexer, std::string_view line,
                                   std::int32_t lineNumber) {
    lexer.SetLine(line, lineNumber);
    std::vector<ScannedToken> tokens;
    while (!lexer.GetEol()) {
        tokens.push_back(Current(lexer));
        lexer.Next();
    }
    return tokens;
}

} // namespace scrivane::test
