// The scanning rules in conversion-run mode: whole texts, line breaks included, as tables of
// the expected tokens (text, kind and, where it matters, the VarKind after the token).
#include "TokenTable.h"

#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

using namespace std::string_view_literals;

// One text with the tokens it must give. The closing tkNull token is not listed, because the test
// checks it apart from the rest.
struct ScanCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string_view text;
    // A token without a VarKind leaves it unchecked; it does not claim that there is none.
    std::vector<Want> tokens;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of a dump of the
// object's bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row pins one rule. Where a row speaks of carrying, a character that starts no token of its
// own takes the kind of the token before it: in "f(1,23)" the comma is tkUnknown, and so are the
// "2" and the "3" after it, one token each. A text with a NUL inside needs the sv suffix, since a
// view made from a plain literal would stop there and the row would no longer test what follows
// the NUL.
const ScanCase kScanCases[] = {
    {"WorkedExample",
     ":a\r\n0@ += 1 // x\r\njf @a",
     {{":a", tkLabel},
      {"\r\n", tkSpace},
      {"0@", tkVar, vkLocal},
      {" ", tkSpace},
      {"+", tkUnknown},
      {"=", tkUnknown},
      {" ", tkSpace},
      {"1", tkNumber},
      {" ", tkSpace},
      {"// x", tkComment},
      {"\r\n", tkSpace},
      {"jf", tkKey},
      {" ", tkSpace},
      {"@a", tkLabel}}},
    {"EmptyText", "", {}},
    {"OpcodeLine",
     "0001: wait 250",
     {{"0001", tkOpcode},
      {":", tkOpcode},
      {" ", tkSpace},
      {"wait", tkKey},
      {" ", tkSpace},
      {"250", tkNumber}}},
    {"OpcodeAfterOtherText",
     "x 7:",
     {{"x", tkIdentifier}, {" ", tkSpace}, {"7", tkOpcode}, {":", tkOpcode}}},
    {"LocalVariables",
     "12@ 3@s 4@V 5@S 6@v",
     {{"12@", tkVar, vkLocal},
      {" ", tkSpace},
      {"3@s", tkVar, vkLocalS},
      {" ", tkSpace},
      {"4@V", tkVar, vkLocalV},
      {" ", tkSpace},
      {"5@S", tkVar, vkLocalS},
      {" ", tkSpace},
      {"6@v", tkVar, vkLocalV}}},
    {"GlobalAndAmpersandVariables",
     "s$name V$x $S &12 S$a v$b",
     {{"s$name", tkVar, vkGlobalS},
      {" ", tkSpace},
      {"V$x", tkVar, vkGlobalV},
      {" ", tkSpace},
      {"$S", tkVar, vkGlobal},
      {" ", tkSpace},
      {"&12", tkVar, vkAmpersand},
      {" ", tkSpace},
      {"S$a", tkVar, vkGlobalS},
      {" ", tkSpace},
      {"v$b", tkVar, vkGlobalV}}},
    {"VarKindHoldsUntilTheNextVariable",
     "12@ wait 7 x $g",
     {{"12@", tkVar, vkLocal},
      {" ", tkSpace, vkLocal},
      {"wait", tkKey, vkLocal},
      {" ", tkSpace, vkLocal},
      {"7", tkNumber, vkLocal},
      {" ", tkSpace, vkLocal},
      {"x", tkIdentifier, vkLocal},
      {" ", tkSpace, vkLocal},
      {"$g", tkVar, vkGlobal}}},
    {"LoneVariableAndModelMarks",
     "$ s$ & #",
     {{"$", tkVar, vkGlobal},
      {" ", tkSpace},
      {"s$", tkVar, vkGlobalS},
      {" ", tkSpace},
      {"&", tkVar, vkAmpersand},
      {" ", tkSpace},
      {"#", tkModel}}},
    {"Models", "#car x", {{"#car", tkModel}, {" ", tkSpace}, {"x", tkIdentifier}}},
    {"DecimalPointEndsTheNumber", "1.5", {{"1.", tkNumber}, {"5", tkNumber}}},
    {"HexAfterZeroX", "0x1F", {{"0x", tkNumber}, {"1F", tkNumber}}},
    {"ZeroXBeforeALetterIsNoHex", "0xFF", {{"0", tkNumber}, {"xFF", tkIdentifier}}},
    {"UpperCaseXIsNoHexPrefix", "0X1F", {{"0", tkNumber}, {"X1F", tkIdentifier}}},
    {"HexPrefixAfterADot", ".0x1F", {{".", tkUnknown}, {"0x", tkNumber}, {"1F", tkNumber}}},
    // "(" delimits a number but not a hex prefix: the "1" carries the kind of "0x".
    {"HexPrefixAfterAParenthesis",
     "(0x1F",
     {{"(", tkUnknown}, {"0x", tkNumber}, {"1", tkNumber}, {"F", tkIdentifier}}},
    {"LowerXTakenBeforeADigit",
     "12x3 12xy",
     {{"12x", tkNumber}, {"3", tkNumber}, {" ", tkSpace}, {"12", tkNumber}, {"xy", tkIdentifier}}},
    {"LettersEndADecimalNumber", "12ab", {{"12", tkNumber}, {"ab", tkIdentifier}}},
    {"EveryNumberDelimiter",
     "x=-1 a<2 b[3] c>4 d}5 (6 .7",
     {{"x", tkIdentifier}, {"=", tkUnknown},    {"-", tkUnknown},    {"1", tkNumber},
      {" ", tkSpace},      {"a", tkIdentifier}, {"<", tkUnknown},    {"2", tkNumber},
      {" ", tkSpace},      {"b", tkIdentifier}, {"[", tkUnknown},    {"3", tkNumber},
      {"]", tkUnknown},    {" ", tkSpace},      {"c", tkIdentifier}, {">", tkUnknown},
      {"4", tkNumber},     {" ", tkSpace},      {"d", tkIdentifier}, {"}", tkUnknown},
      {"5", tkNumber},     {" ", tkSpace},      {"(", tkUnknown},    {"6", tkNumber},
      {" ", tkSpace},      {".", tkUnknown},    {"7", tkNumber}}},
    {"DigitsAfterACommaCarryTheKind",
     "f(1,23)",
     {{"f", tkIdentifier},
      {"(", tkUnknown},
      {"1", tkNumber},
      {",", tkUnknown},
      {"2", tkUnknown},
      {"3", tkUnknown},
      {")", tkUnknown}}},
    {"DigitAfterATabCarriesSpace", "1\t2", {{"1", tkNumber}, {"\t", tkSpace}, {"2", tkSpace}}},
    {"VariableThenColonCarriesVar", "$a:", {{"$a", tkVar}, {":", tkVar}}},
    {"LabelDefinitionAfterBlanks", "  :loop", {{"  ", tkSpace}, {":loop", tkLabel}}},
    {"LabelDefinitionOnALaterLine",
     "x\r\n  :L",
     {{"x", tkIdentifier}, {"\r\n", tkSpace}, {"  ", tkSpace}, {":L", tkLabel}}},
    {"ColonInsideALineCarries",
     "x :y",
     {{"x", tkIdentifier}, {" ", tkSpace}, {":", tkSpace}, {"y", tkIdentifier}}},
    {"TabIsNoBlankForALabelDefinition",
     "\t:a",
     {{"\t", tkSpace}, {":", tkSpace}, {"a", tkIdentifier}}},
    {"LoneColon", ":", {{":", tkLabel}}},
    {"LabelReferenceTakesTheBlankAfterIt", "@loop x", {{"@loop ", tkLabel}, {"x", tkIdentifier}}},
    {"LabelReferenceTakesOneSymbol", "@exit)", {{"@exit)", tkLabel}}},
    {"LabelReferenceTakesOneHighByte", "@loop\x80x", {{"@loop\x80", tkLabel}, {"x", tkIdentifier}}},
    {"LoneAtSignCarries",
     "x @ y",
     {{"x", tkIdentifier}, {" ", tkSpace}, {"@", tkSpace}, {" ", tkSpace}, {"y", tkIdentifier}}},
    {"KeyByLeadingLetters",
     "end2 end_thread2 Return wait0 return1 return_1",
     {{"end2", tkKey},
      {" ", tkSpace},
      {"end_thread2", tkKey},
      {" ", tkSpace},
      {"Return", tkKey},
      {" ", tkSpace},
      {"wait0", tkKey},
      {" ", tkSpace},
      {"return1", tkKey},
      {" ", tkSpace},
      {"return_1", tkIdentifier}}},
    {"TestWord", "SynEdit synedit", {{"SynEdit", tkTest}, {" ", tkSpace}, {"synedit", tkTest}}},
    {"Slashes",
     "a/b / x",
     {{"a", tkIdentifier},
      {"/", tkIdentifier},
      {"b", tkIdentifier},
      {" ", tkSpace},
      {"/", tkIdentifier},
      {" ", tkSpace},
      {"x", tkIdentifier}}},
    {"LineCommentsEndAtTheLineEnd",
     "x // c\r\n; d\ny",
     {{"x", tkIdentifier},
      {" ", tkSpace},
      {"// c", tkComment},
      {"\r\n", tkSpace},
      {"; d", tkComment},
      {"\n", tkSpace},
      {"y", tkIdentifier}}},
    {"DoubledApostropheOpensANewString", "'it''s'", {{"'it'", tkString}, {"'s'", tkString}}},
    {"EscapedDoubleQuote",
     "\"a\\\"b\" c",
     {{"\"a\\\"b\"", tkString}, {" ", tkSpace}, {"c", tkIdentifier}}},
    {"EmptyDoubleQuotedString", "\"\"x", {{"\"\"", tkString}, {"x", tkIdentifier}}},
    {"UnclosedStringsEndAtTheLineEnd",
     "'abc\r\n\"de\nx",
     {{"'abc", tkString},
      {"\r\n", tkSpace},
      {"\"de", tkString},
      {"\n", tkSpace},
      {"x", tkIdentifier}}},
    {"BraceCommentOverLines",
     "{ c1\r\nc2 } x",
     {{"{ c1", tkComment},
      {"\r\n", tkSpace},
      {"c2 }", tkComment},
      {" ", tkSpace},
      {"x", tkIdentifier}}},
    {"BraceThenLineBreakIsOneComment", "{\r\nx}", {{"{\r\n", tkComment}, {"x}", tkComment}}},
    {"BraceCommentWithoutCloseRunsToTheEnd",
     "{ a\r\n\r\nb",
     {{"{ a", tkComment}, {"\r\n", tkSpace}, {"\r\n", tkSpace}, {"b", tkComment}}},
    {"Directive", "{$CLEO} x", {{"{$CLEO}", tkDirective}, {" ", tkSpace}, {"x", tkIdentifier}}},
    {"DirectiveEndsWithItsLine",
     "{$X\r\ny}",
     {{"{$X", tkDirective}, {"\r\n", tkSpace}, {"y", tkIdentifier}, {"}", tkUnknown}}},
    {"NoParenthesisStarComments",
     "(* x *)",
     {{"(", tkUnknown},
      {"*", tkUnknown},
      {" ", tkSpace},
      {"x", tkIdentifier},
      {" ", tkSpace},
      {"*", tkUnknown},
      {")", tkUnknown}}},
    {"BlanksLineBreakAndIndentAreOneToken",
     "a  \r\n  b",
     {{"a", tkIdentifier}, {"  \r\n  ", tkSpace}, {"b", tkIdentifier}}},
    {"ControlBytesAreBlanks", "\x01\x1f x", {{"\x01\x1f ", tkSpace}, {"x", tkIdentifier}}},
    {"LoneLineEnds",
     "a\nb\rc\r\r\nd\n\re",
     {{"a", tkIdentifier},
      {"\n", tkSpace},
      {"b", tkIdentifier},
      {"\r", tkSpace},
      {"c", tkIdentifier},
      {"\r", tkSpace},
      {"\r\n", tkSpace},
      {"d", tkIdentifier},
      {"\n", tkSpace},
      {"\r", tkSpace},
      {"e", tkIdentifier}}},
    {"NulEndsTheText", "ab\0cd"sv, {{"ab", tkIdentifier}}},
    {"HighBytesAreSingleUnknownTokens",
     "\x80\xff $ab\xe9 12\xc0 &1\x90 w\x81",
     {{"\x80", tkUnknown},
      {"\xff", tkUnknown},
      {" ", tkSpace},
      {"$ab", tkVar},
      {"\xe9", tkUnknown},
      {" ", tkSpace},
      {"12", tkNumber},
      {"\xc0", tkUnknown},
      {" ", tkSpace},
      {"&1", tkVar},
      {"\x90", tkUnknown},
      {" ", tkSpace},
      {"w", tkIdentifier},
      {"\x81", tkUnknown}}},
    // Names, numbers, comments and strings are read sixteen bytes at a time: these run across
    // block edges and end exactly on them.
    {"LongNamesAndNumbers",
     "show_text_highpriority_with_a_tail9 12345678901234567890@ 123456789012345678901234: "
     "$GLOBAL_NAME_OF_SIXTEEN @LABEL_0123456789ABCDEF #MODEL_NAME_0123456",
     {{"show_text_highpriority_with_a_tail9", tkIdentifier},
      {" ", tkSpace},
      {"12345678901234567890@", tkVar, vkLocal},
      {" ", tkSpace},
      {"123456789012345678901234", tkOpcode},
      {":", tkOpcode},
      {" ", tkSpace},
      {"$GLOBAL_NAME_OF_SIXTEEN", tkVar, vkGlobal},
      {" ", tkSpace},
      {"@LABEL_0123456789ABCDEF ", tkLabel},
      {"#MODEL_NAME_0123456", tkModel}}},
    {"RunsEndingOnBlockEdges",
     "0123456789012345 abcdefghijklmnop 0x0123456789ABCDEF0123 1234567890123456.5",
     {{"0123456789012345", tkNumber},
      {" ", tkSpace},
      {"abcdefghijklmnop", tkIdentifier},
      {" ", tkSpace},
      {"0x", tkNumber},
      {"0123456789ABCDEF0123", tkNumber},
      {" ", tkSpace},
      {"1234567890123456.", tkNumber},
      {"5", tkNumber}}},
    {"LongReservedWords",
     "END_THREAD_NAMED INCREMENT_MISSION_ATTEMPTS increment_mission_attempts2 "
     "INCREMENT_MISSION_ATTEMPTSX",
     {{"END_THREAD_NAMED", tkKey},
      {" ", tkSpace},
      {"INCREMENT_MISSION_ATTEMPTS", tkKey},
      {" ", tkSpace},
      {"increment_mission_attempts2", tkKey},
      {" ", tkSpace},
      {"INCREMENT_MISSION_ATTEMPTSX", tkIdentifier}}},
    {"LongCommentsAndStrings",
     "{ a comment longer than sixteen bytes }x 'a string longer than sixteen' "
     "\"an escaped \\\" quote past sixteen bytes\" // a line comment past sixteen\r\n;",
     {{"{ a comment longer than sixteen bytes }", tkComment},
      {"x", tkIdentifier},
      {" ", tkSpace},
      {"'a string longer than sixteen'", tkString},
      {" ", tkSpace},
      {"\"an escaped \\\" quote past sixteen bytes\"", tkString},
      {" ", tkSpace},
      {"// a line comment past sixteen", tkComment},
      {"\r\n", tkSpace},
      {";", tkComment}}},
};

// Adds nothing to the base class but a suite name; the row comes in as the parameter.
class ScanRules : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanRules, GivesTheTabledTokens) {
    const ScanCase& c = GetParam();
    // Not const, because the closing token is taken off before the comparison.
    std::vector<ScannedToken> got = ScanWholeText(c.text);

    // back() on an empty vector is undefined, so a scan that recorded nothing has to end the test
    // here.
    ASSERT_FALSE(got.empty());
    // A copy, since a reference to the last element would dangle after pop_back.
    const ScannedToken end = got.back();
    got.pop_back();
    // Both sides become text, so one failure shows the whole streams side by side. The scan is
    // rendered with the expected tokens at hand, because they decide which lines show a VarKind.
    EXPECT_EQ(Render(got, c.tokens), Render(c.tokens));
    // Matching texts do not prove matching offsets, so the recorded positions are checked on their
    // own.
    EXPECT_EQ(TilingFault(got, 0), "");
    EXPECT_EQ(end.kind, tkNull);
    EXPECT_EQ(end.text, "");
    // The end is worked out from the expected tokens and not from the size of the text, because a
    // NUL ends the scan early: "ab\0cd" has five bytes, but its closing token stands at 2. For the
    // worked example the lengths add up to 23, the whole text.
    std::size_t wantEnd = 0;
    for (const auto& w : c.tokens) {
        wantEnd += w.text.size();
    }
    EXPECT_EQ(static_cast<std::size_t>(end.pos), wantEnd);
}

// The row's name replaces the running number in the test name, giving
// Lexer/ScanRules.GivesTheTabledTokens/OpcodeLine, so a single row can be picked with a filter and
// keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(Lexer, ScanRules, testing::ValuesIn(kScanCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A token cut by a line end leaves its rule's range until the next Next, which clears every
// range but the brace comment's.
struct RangeCase {
    const char* name;
    // Given without a line end; the test appends each kind of line end in turn.
    std::string_view text;
    // rsNone means that the first token ended by its own rule, or that its rule sets no range.
    RangeState afterFirstToken;
};

// Keeps failure messages to the row's name, as for the scan cases.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows down to "AmpersandVar" are cut: nothing in the text ends the token, so its range stays.
// The later ones end inside the line: a closing quote or brace, the blank a label takes with it, a
// blank after a name or number, the dot that belongs to "1.". "Word" runs up to the line end as
// well, yet a plain word leaves no range.
const RangeCase kRangeCases[] = {
    {"LineComment", "; c", rsLineComment},
    {"SingleQuoted", "'ab", rsSingleQuoted},
    {"DoubleQuoted", "\"ab", rsDoubleQuoted},
    {"Directive", "{$ab", rsDirective},
    {"BraceComment", "{ ab", rsBraceComment},
    {"Label", "@ab", rsLabel},
    {"LabelDef", ":ab", rsLabelDef},
    {"GlobalVar", "$ab", rsGlobalVar},
    {"PrefixedGlobalVar", "s$ab", rsGlobalVar},
    {"Model", "#ab", rsModel},
    {"Number", "12", rsNumber},
    {"AmpersandVar", "&12", rsAmpersandVar},
    {"ClosedString", "'ab' ", rsNone},
    {"ClosedDirective", "{$ab}", rsNone},
    {"LabelWithItsBlank", "@ab ", rsNone},
    {"GlobalBeforeABlank", "$ab ", rsNone},
    {"NumberBeforeABlank", "12 ", rsNone},
    {"NumberWithItsDot", "1.", rsNone},
    {"Word", "abc", rsNone},
};

// A suite of its own, because its parameter is a RangeCase and a fixture has one parameter type.
class CutRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(CutRanges, StayUntilTheNextToken) {
    const RangeCase& c = GetParam();
    // Derived from the expected range, so the table needs no separate column for it.
    const bool cut = c.afterFirstToken != rsNone;
    // The empty line end stands for a text that simply stops, which must cut a token just as a
    // line break does.
    for (const std::string_view lineEnd : {""sv, "\r\n"sv, "\n"sv, "\r"sv}) {
        SCOPED_TRACE(testing::Message() << "line end of " << lineEnd.size() << " bytes");
        // Joined into a string that owns the bytes and stays alive through the scan.
        const std::string text = std::string(c.text) + std::string(lineEnd);
        const std::vector<ScannedToken> got = ScanWholeText(text);
        // Even with no line end there are two entries, the token and the closing tkNull, so got[1]
        // exists.
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got[0].range, c.afterFirstToken);
        // A cut token covers the whole row text, which shows that no line end byte slipped into
        // it. The other rows may hold more than one token, as "12 " does, so their first text is
        // not compared.
        if (cut) {
            EXPECT_EQ(got[0].text, c.text);
        }
        // The second entry is scanned by the next call of Next. An open brace comment goes on over
        // line ends and must keep its range there; for the other rows the range has to be clear by
        // then, or the following line would start inside an old token.
        const RangeState next = c.afterFirstToken == rsBraceComment ? rsBraceComment : rsNone;
        EXPECT_EQ(got[1].range, next);
    }
}

// Shares the prefix "Lexer" with the other suite; the suite names keep the tests apart.
INSTANTIATE_TEST_SUITE_P(Lexer, CutRanges, testing::ValuesIn(kRangeCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Stands outside the table because the table looks at the first token, and here that is the prefix
// "0x". The digits with the range of interest come second.
TEST(HexNumber, CutByTheLineEndKeepsItsRange) {
    const std::vector<ScannedToken> got = ScanWholeText("0x1F\r\n");
    // The prefix, the digits and the line break are the least the checks below index.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[1].text, "1F");
    EXPECT_EQ(got[1].range, rsHexNumber);
    // The line break is the token after the cut one, and scanning it has cleared the range.
    EXPECT_EQ(got[2].range, rsNone);
}

// A client that calls Next once too often must neither move past the text nor get the last token
// again.
TEST(EndOfText, NextKeepsGivingAnEmptyNullToken) {
    TSynSannySyn lexer;
    lexer.SetLine("x", 1);
    // SetLine has scanned "x", so this call reaches the end.
    lexer.Next();
    // Repeated, because a single pass would not show a position that creeps forward with each
    // call. It has to stay at 1, the length of the text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lexer.GetEol());
        EXPECT_EQ(lexer.GetTokenKind(), tkNull);
        EXPECT_EQ(lexer.GetTokenPos(), 1);
        EXPECT_EQ(lexer.GetToken(), "");
        lexer.Next();
    }
}

} // namespace
} // namespace scrivane::test
