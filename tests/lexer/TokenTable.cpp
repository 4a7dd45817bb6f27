/*
 * Turns token streams into plain text, one line per token, so that two streams can be compared as
 * strings and a mismatch can be read directly. Both Render functions go through Line, which
 * escapes the bytes, so the scanned and the expected side can differ only in content and not in
 * layout. TilingFault works on offsets instead and stops at the first token that is out of place.
 */
#include "TokenTable.h"

#include <cstdio>

namespace scrivane::test {
namespace {

std::string Escaped(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        // Plain char may be signed; without the cast a high byte would be negative and print as
        // more than two digits.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c >= 127) {
            // Backslash, x, two digits and the closing NUL: a carriage return becomes \x0D.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string Line(std::string_view text, TokenKind kind, std::optional<VarKind> varKind) {
    std::string line = "'" + Escaped(text) + "' " + std::string(kTokenKindNames[kind]);
    if (varKind) {
        line += " " + std::string(kVarKindNames[*varKind]);
    }
    return line + "\n";
}

} // namespace

std::string Render(const std::vector<ScannedToken>& got, const std::vector<Want>& want) {
    std::string out;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // A scan may give more tokens than expected; the extra ones have no entry to consult and
        // are shown without a VarKind.
        const bool withVarKind = i < want.size() && want[i].varKind.has_value();
        out += Line(got[i].text, got[i].kind,
                    withVarKind ? std::optional<VarKind>(got[i].varKind) : std::nullopt);
    }
    return out;
}

std::string Render(const std::vector<Want>& want) {
    std::string out;
    for (const auto& w : want) {
        out += Line(w.text, w.kind, w.varKind);
    }
    return out;
}

std::string TilingFault(const std::vector<ScannedToken>& tokens, std::int32_t start) {
    std::int32_t expected = start;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].pos != expected) {
            return "token " + std::to_string(i) + " starts at " + std::to_string(tokens[i].pos) +
                   ", expected " + std::to_string(expected);
        }
        // Each token must start where the one before it ended: for "x 7:" that is 0, 1, 2 and 3.
        expected += static_cast<std::int32_t>(tokens[i].text.size());
    }
    return {};
}

} // namespace scrivane::test
