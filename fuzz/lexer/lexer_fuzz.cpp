// Feeds arbitrary bytes to the lexer in both of its modes and checks the scanning contract:
// the tokens cover the text up to its first NUL back to back, only the end gives tkNull (with
// an empty token), and a finished line leaves rsNone or rsBraceComment for the next one.
#include "Sanny.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using scrivane::TSynSannySyn;

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::size_t TextEnd(std::string_view text) {
    const std::size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text.size() : nul;
}

// Walks the tokens of the current scan up to GetEol and checks each against the text.
void CheckScan(TSynSannySyn& lexer, std::string_view text) {
    const auto end = static_cast<std::int32_t>(TextEnd(text));
    std::int32_t covered = 0;
    for (std::int32_t tokens = 0;; ++tokens) {
        Require(tokens <= end); // every token but the last takes at least one byte
        const std::string_view token = lexer.TokenView();
        Require(lexer.GetTokenPos() == covered);
        Require(lexer.GetTokenKind() >= 0 && lexer.GetTokenKind() <= scrivane::tkVar);
        Require(lexer.GetVarKind() <= scrivane::vkAmpersand);
        if (lexer.GetEol()) {
            Require(token.empty() && covered == end);
            break;
        }
        Require(!token.empty() && covered + static_cast<std::int32_t>(token.size()) <= end);
        Require(token == text.substr(static_cast<std::size_t>(covered), token.size()));
        covered += static_cast<std::int32_t>(token.size());
        lexer.Next();
    }
    const auto range = lexer.GetRange();
    Require(range == scrivane::rsNone || range == scrivane::rsBraceComment);
    lexer.Next();
    Require(lexer.GetEol() && lexer.GetTokenPos() == end && lexer.GetRange() == range);
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.push_back(bytes.substr(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static TSynSannySyn lexer;

    // Conversion-run mode: the whole text as one line.
    lexer.ResetRange();
    lexer.SetLine(text, 1);
    CheckScan(lexer, text);

    // Editor mode: line by line on the same instance, the range carried over.
    std::intptr_t range = scrivane::rsNone;
    std::int32_t number = 0;
    for (const std::string_view line : SplitLines(text)) {
        if (number == 0) {
            lexer.ResetRange();
        } else {
            lexer.SetRange(range);
        }
        lexer.SetLine(line, number++);
        CheckScan(lexer, line);
        range = lexer.GetRange();
    }
    return 0;
}
