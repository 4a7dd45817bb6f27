// Expected token streams written as tables, and the check that compares a scan against one.
#pragma once

#include "LexerScan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane::test {

struct Want {
    std::string_view text;
    TokenKind kind;
    std::optional<VarKind> varKind = std::nullopt;
};

// One line per token: the text escaped, the kind and, where the table gives one, the VarKind.
std::string Render(const std::vector<ScannedToken>& got, const std::vector<Want>& want);
std::string Render(const std::vector<Want>& want);

// The tokens must cover the text back to back from offset 0; returns a description of the
// first gap or overlap, or an empty string.
std::string TilingFault(const std::vector<ScannedToken>& tokens, std::int32_t start);

} // namespace scrivane::test
