/*
 * Dumps the lexer's tokens as tab-separated text, one token per output line. One entry point hands
 * the lexer the whole text as a single line; the other goes line by line and carries the lexer's
 * range from each line into the next. Both print through one helper, which escapes the token text
 * so that a token never breaks its own row.
 */
#include "TokensCommand.h"

#include "Sanny.h"
#include "SourceLines.h"

#include <algorithm>
#include <ostream>

namespace scrivane::cli {
namespace {

void PrintToken(const TSynSannySyn& lexer, std::ostream& out) {
    out << lexer.GetTokenPos() << '\t' << kTokenKindNames[lexer.GetTokenKindValue()] << '\t'
        << kVarKindNames[lexer.GetVarKind()] << '\t';
    AppendEscaped(lexer.TokenView(), out);
    out << '\n';
}

} // namespace

void AppendEscaped(std::string_view bytes, std::ostream& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    struct NamedEscape {
        char byte;
        std::string_view text;
    };
    static constexpr NamedEscape kNamed[] = {
        {'\r', "\\r"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\\', "\\\\"}};
    for (const char ch : bytes) {
        // Plain char may be signed; the cast keeps bytes from 128 up positive for the range test
        // and the table index.
        const auto c = static_cast<unsigned char>(ch);
        const auto* named = std::ranges::find(kNamed, ch, &NamedEscape::byte);
        if (named != std::ranges::end(kNamed)) {
            out << named->text;
        } else if (c < 32 || c >= 127) {
            // High nibble first: byte 0xE0 indexes 14 and then 0, giving \xE0.
            out << "\\x" << kHex[c >> 4] << kHex[c & 0xF];
        } else {
            out << ch;
        }
    }
}

void PrintWholeTextTokens(std::string_view bytes, std::ostream& out) {
    TSynSannySyn lexer;
    lexer.ResetRange();
    lexer.SetLine(bytes, 1);
    for (;;) {
        PrintToken(lexer, out);
        // Tested after printing, so the token at the end is shown too and an empty text still
        // prints one row.
        if (lexer.GetEol()) {
            break;
        }
        lexer.Next();
    }
}

void PrintLineTokens(std::string_view bytes, std::ostream& out) {
    TSynSannySyn lexer;
    const std::vector<std::string_view> lines = SplitSourceLines(bytes);
    std::intptr_t range = rsNone;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto lineNo = static_cast<std::int32_t>(i);
        if (i == 0) {
            lexer.ResetRange();
        } else {
            // SetLine already yields the line's first token, so the range has to be in place
            // before it.
            lexer.SetRange(range);
        }
        lexer.SetLine(lines[i], lineNo);
        while (!lexer.GetEol()) {
            out << (i + 1) << '\t';
            PrintToken(lexer, out);
            lexer.Next();
        }
        // Read once the line is used up: this is the state the next line starts in. An empty line
        // gets its range row too.
        range = lexer.GetRange();
        out << (i + 1) << "\trange\t" << range << '\n';
    }
}

} // namespace scrivane::cli
