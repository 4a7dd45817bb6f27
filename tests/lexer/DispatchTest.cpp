// Every byte value as the first byte of a token, and the process-wide character tables.
#include "TokenTable.h"

#include <cstring>
#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

// Plain ASCII ranges on an int, so bytes 128 to 255 are never letters, whatever the locale.
bool IsLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// What a test expects of the first token: its kind and its length in bytes.
struct FirstByteResult {
    TokenKind kind;
    std::size_t length;
};

// The first token of the text made of byte `c` and a blank.
FirstByteResult ExpectedForByte(int c) {
    // Must come before the test for c <= 32, which these two also meet: a line end does not take
    // in the blank after it.
    if (c == '\r' || c == '\n') {
        return {tkSpace, 1};
    }
    if (c <= 32) {
        return {tkSpace, 2}; // the blank joins the token
    }
    if (IsLetter(c) || c == '_') {
        return {tkIdentifier, 1};
    }
    if (IsDigit(c)) {
        return {tkNumber, 1};
    }
    switch (c) {
    // Nothing closes the comment, so it runs to the end of the text and includes the blank; the
    // same holds for ';' and the two quotes.
    case '{':
        return {tkComment, 2};
    case '/':
        return {tkIdentifier, 1};
    case ';':
        return {tkComment, 2};
    case '@':
        return {tkUnknown, 1}; // a lone "@" first in a scan
    case ':':
        return {tkLabel, 2}; // a label definition takes the blank after it
    case '#':
        return {tkModel, 1};
    case '$':
        return {tkVar, 1};
    case '&':
        return {tkVar, 1};
    case '\'':
    case '"':
        return {tkString, 2};
    default:
        return {tkUnknown, 1};
    }
}

// Starts at 1, so byte 0 is not covered here.
TEST(Dispatch, EveryFirstByteSelectsItsRule) {
    for (int c = 1; c < 256; ++c) {
        SCOPED_TRACE(testing::Message() << "byte " << c);
        const std::string text = {static_cast<char>(c), ' '};
        const auto tokens = ScanWholeText(text);
        // ScanWholeText also records the end of the text as a token, so there are two even when
        // the first one takes both characters.
        ASSERT_GE(tokens.size(), 2u);
        const FirstByteResult want = ExpectedForByte(c);
        EXPECT_EQ(tokens[0].kind, want.kind);
        EXPECT_EQ(tokens[0].text.size(), want.length);
    }
}

// The symbols are the printable ones that reach the default case of ExpectedForByte, plus 0x7F.
// Placed side by side they must not merge: 22 symbols and 128 high bytes give 150 tokens, and the
// end token makes 151.
TEST(Dispatch, SymbolsAndHighBytesAreOneByteUnknownTokens) {
    const std::string symbols = "!%()*+,-.<=>?[\\]^`|}~\x7f";
    std::string text = symbols;
    for (int c = 128; c < 256; ++c) {
        text += static_cast<char>(c);
    }
    const auto tokens = ScanWholeText(text);
    ASSERT_EQ(tokens.size(), text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mask keeps a signed char from being printed as a negative number.
        EXPECT_EQ(tokens[i].kind, tkUnknown) << "byte " << static_cast<int>(text[i] & 0xFF);
        EXPECT_EQ(tokens[i].text, text.substr(i, 1));
    }
}

// Digits count here, unlike in TSynSannySyn::GetIdentChars.
TEST(CharTables, IdentCharsAreDigitsLettersAndUnderscore) {
    for (int c = 0; c < 256; ++c) {
        const bool want = IsLetter(c) || IsDigit(c) || c == '_';
        EXPECT_EQ(kSannyChars.identChar[static_cast<std::size_t>(c)], want) << "byte " << c;
    }
}

// Both cases of a letter share a value, 'A' and 'a' being 1 and 'Z' and 'z' 26; digits and other
// bytes add 0.
TEST(CharTables, HashValuesCountLettersFromOneAndUnderscoreAs31) {
    for (int c = 0; c < 256; ++c) {
        int want = 0;
        if (c >= 'A' && c <= 'Z') {
            want = c - 'A' + 1;
        } else if (c >= 'a' && c <= 'z') {
            want = c - 'a' + 1;
        } else if (c == '_') {
            want = 31;
        }
        EXPECT_EQ(kSannyChars.hashValue[static_cast<std::size_t>(c)], want) << "byte " << c;
    }
}

} // namespace
} // namespace scrivane::test
