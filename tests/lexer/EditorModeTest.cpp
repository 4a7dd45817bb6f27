// Editor mode: one line per SetLine, the range carried from line to line by the host, and the
// first token of every scan.
#include "TokenTable.h"

#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

// Colours `lines` as an editor does and returns the range stored after each line.
std::vector<std::intptr_t> StoredRanges(TSynSannySyn& lexer,
                                        const std::vector<std::string_view>& lines,
                                        std::vector<std::vector<ScannedToken>>* tokens = nullptr) {
    std::vector<std::intptr_t> ranges;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n == 0) {
            lexer.ResetRange();
        } else {
            lexer.SetRange(ranges.back());
        }
        auto lineTokens = ScanLine(lexer, lines[n], static_cast<std::int32_t>(n));
        if (tokens != nullptr) {
            tokens->push_back(std::move(lineTokens));
        }
        ranges.push_back(lexer.GetRange());
    }
    return ranges;
}

TEST(EditorMode, BraceCommentContinuesOverLines) {
    TSynSannySyn lexer;
    std::vector<std::vector<ScannedToken>> tokens;
    const auto ranges = StoredRanges(lexer, {"{ c1", "", "middle", "c2 } x"}, &tokens);

    EXPECT_EQ(ranges,
              (std::vector<std::intptr_t>{rsBraceComment, rsBraceComment, rsBraceComment, rsNone}));
    const std::vector<Want> last = {{"c2 }", tkComment}, {" ", tkSpace}, {"x", tkIdentifier}};
    EXPECT_EQ(Render(tokens[3], last), Render(last));
    const std::vector<Want> middle = {{"middle", tkComment}};
    EXPECT_EQ(Render(tokens[2], middle), Render(middle));
    EXPECT_TRUE(tokens[1].empty());
}

TEST(EditorMode, DirectiveWithoutCloseEndsWithItsLine) {
    TSynSannySyn lexer;
    std::vector<std::vector<ScannedToken>> tokens;
    const auto ranges = StoredRanges(lexer, {"{$X", "y}"}, &tokens);

    EXPECT_EQ(ranges, (std::vector<std::intptr_t>{rsNone, rsNone}));
    const std::vector<Want> second = {{"y", tkIdentifier}, {"}", tkUnknown}};
    EXPECT_EQ(Render(tokens[1], second), Render(second));
}

// Only rsNone and rsBraceComment reach the host, even when the line's last token was cut.
TEST(EditorMode, CutTokensLeaveNoRangeForTheNextLine) {
    for (const std::string_view line :
         {"; c", "'ab", "\"ab", "@ab", ":ab", "$ab", "#ab", "12", "0x1F", "&12", "{$ab"}) {
        SCOPED_TRACE(line);
        TSynSannySyn lexer;
        EXPECT_EQ(StoredRanges(lexer, {line}), std::vector<std::intptr_t>{rsNone});
    }
}

TEST(EditorMode, SetLineKeepsTheRange) {
    TSynSannySyn lexer;
    lexer.SetRange(rsBraceComment);
    const std::vector<Want> inComment = {{"x}", tkComment}};
    EXPECT_EQ(Render(ScanLine(lexer, "x}", 0), inComment), Render(inComment));

    lexer.SetRange(rsBraceComment);
    lexer.ResetRange();
    const std::vector<Want> plain = {{"x", tkIdentifier}, {"}", tkUnknown}};
    EXPECT_EQ(Render(ScanLine(lexer, "x}", 0), plain), Render(plain));
}

TEST(EditorMode, SetRangeTakesTheLowByte) {
    TSynSannySyn lexer;
    lexer.SetRange(0x7701);
    EXPECT_EQ(lexer.GetRange(), rsBraceComment);
    lexer.SetRange(0x100);
    EXPECT_EQ(lexer.GetRange(), rsNone);
    lexer.SetRange(-255);
    EXPECT_EQ(lexer.GetRange(), rsBraceComment);
}

// A value from outside the range type reads as "nothing open" at the next token.
TEST(EditorMode, UnknownStoredRangeScansAsNone) {
    TSynSannySyn lexer;
    lexer.SetRange(0xC8);
    const std::vector<Want> plain = {{"x", tkIdentifier}, {"}", tkUnknown}};
    EXPECT_EQ(Render(ScanLine(lexer, "x}", 0), plain), Render(plain));
    EXPECT_EQ(lexer.GetRange(), rsNone);
}

// The first token after SetLine has no earlier token to carry a kind from; after a completed
// line the carried kind would be tkNull and the host would stop colouring at once.
TEST(FirstToken, NeverCarriesAKind) {
    for (const std::string_view line : {"@", "@ x", "@(x", "@\x80"}) {
        SCOPED_TRACE(line);
        TSynSannySyn lexer;
        const auto fresh = ScanLine(lexer, line, 0);
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(fresh[0].text, "@");
        EXPECT_EQ(fresh[0].kind, tkUnknown);

        ASSERT_TRUE(lexer.GetEol());
        lexer.SetLine(line, 1);
        EXPECT_FALSE(lexer.GetEol());
        EXPECT_EQ(lexer.GetTokenKindValue(), tkUnknown);
        EXPECT_EQ(lexer.GetToken(), "@");
    }
}

TEST(FirstToken, LaterTokensStillCarry) {
    TSynSannySyn lexer;
    const std::vector<Want> want = {
        {"@", tkUnknown}, {" ", tkSpace}, {"@", tkSpace}, {"(", tkUnknown}};
    EXPECT_EQ(Render(ScanLine(lexer, "@ @(", 0), want), Render(want));
}

TEST(Lifecycle, NewInstanceStartsAtZero) {
    const TSynSannySyn lexer;
    EXPECT_EQ(lexer.GetRange(), rsNone);
    EXPECT_EQ(lexer.GetTokenKindValue(), tkClass);
    EXPECT_EQ(lexer.GetVarKind(), vkGlobal);
    EXPECT_EQ(lexer.GetTokenPos(), 0);
}

TEST(Lifecycle, VarKindOutlivesSetLineAndRangeCalls) {
    TSynSannySyn lexer;
    lexer.SetLine("3@v", 0);
    EXPECT_EQ(lexer.GetVarKind(), vkLocalV);
    lexer.ResetRange();
    lexer.SetRange(rsBraceComment);
    lexer.SetLine("wait 1", 1);
    EXPECT_EQ(lexer.GetVarKind(), vkLocalV);
}

TEST(Lifecycle, SetLineStoresTheLineNumberAndItsOwnCopy) {
    TSynSannySyn lexer;
    {
        std::string line = "$abc x";
        lexer.SetLine(line, 41);
        line.assign(line.size(), '#');
    }
    EXPECT_EQ(lexer.LineNumber(), 41);
    EXPECT_EQ(lexer.GetToken(), "$abc");
    lexer.Next();
    lexer.Next();
    EXPECT_EQ(lexer.GetToken(), "x");
}

TEST(Lifecycle, EmptyLineIsAtItsEndAtOnce) {
    TSynSannySyn lexer;
    lexer.SetLine("", 0);
    EXPECT_TRUE(lexer.GetEol());
    EXPECT_EQ(lexer.GetToken(), "");
    EXPECT_EQ(lexer.GetTokenPos(), 0);
}

} // namespace
} // namespace scrivane::test
