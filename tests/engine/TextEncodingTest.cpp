#include "TextEncoding.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace scrivane {
namespace {

constexpr auto kCp1251 = TextEncoding::Windows1251;
constexpr auto kUtf8 = TextEncoding::Utf8;

TEST(Cp1251, EveryByteRoundTripsThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t ch = Cp1251ToUnicode(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(UnicodeToCp1251(ch), std::optional<std::uint8_t>(byte)) << byte;
    }
    EXPECT_EQ(Cp1251ToUnicode(0xC0), U'А');
    EXPECT_EQ(Cp1251ToUnicode(0xB8), U'ё');
    EXPECT_FALSE(UnicodeToCp1251(U'漢'));
    EXPECT_FALSE(UnicodeToCp1251(U'\U0001F600'));
}

TEST(Cp1251, WholeTexts) {
    EXPECT_EQ(DecodeToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2 $x", kCp1251), "Привет $x");
    EXPECT_EQ(DecodeToUtf8("\x98\xB9", kCp1251), "\xC2\x98№");
    EXPECT_EQ(Utf8ToCp1251("Привет $x"), "\xCF\xF0\xE8\xE2\xE5\xF2 $x");
    EXPECT_EQ(Utf8ToCp1251("漢\xFF"), "??");
}

// Each row: bytes read as UTF-8, and the text they decode to. Every U+FFFD stands for one
// maximal subpart: the longest start of a well-formed sequence, or else a single byte.
struct Utf8Case {
    std::string_view bytes;
    std::string_view decoded;
};

constexpr Utf8Case kUtf8Cases[] = {
    {"", ""},
    {"a Привет 漢 😀", "a Привет 漢 😀"},
    {"\xEF\xBF\xBD", "\uFFFD"},
    // The smallest and largest code point of each length, and either side of the surrogates.
    {"\xC2\x80\xDF\xBF", "\u0080\u07FF"},
    {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", "\u0800\uD7FF\uE000\uFFFF"},
    {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\U00010000\U0010FFFF"},
    // Bytes that start no character: continuation bytes, C0, C1 and F5..FF.
    {"\x80\xBF", "\uFFFD\uFFFD"},
    {"a\xFF\xC0\xAF"
     "b",
     "a\uFFFD\uFFFD\uFFFDb"},
    {"\xC1\xBF\xF5\x80\xFE\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\xF8\x88\x80\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    // Overlong forms: the second byte is already out of range, so each byte stands alone.
    {"\xE0\x80", "\uFFFD\uFFFD"},
    {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
    {"\xF0\x80\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    // Surrogates and code points past U+10FFFF.
    {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"\xED\xBF\xBF", "\uFFFD\uFFFD\uFFFD"},
    {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    // Sequences broken off: one U+FFFD for the start, then the breaking byte is read afresh.
    {"\xE2\x82"
     "A\xE2\x82\n",
     "\uFFFDA\uFFFD\n"},
    {"x\xF0\x9F\x98", "x\uFFFD"},
    {"\xF0\x9F\x98\xF0\x9F\x98\x80", "\uFFFD😀"},
    {"\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", "\uFFFD\uFFFD\uFFFD\uFFFDA"},
    // Unicode's own example of maximal subparts.
    {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     "a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
};

TEST(Utf8, IllFormedSequencesBecomeOneReplacementPerMaximalSubpart) {
    for (const auto& [bytes, decoded] : kUtf8Cases) {
        const bool wellFormed = bytes == decoded;
        EXPECT_EQ(DecodeToUtf8(bytes, kUtf8), decoded) << testing::PrintToString(bytes);
        EXPECT_EQ(IsValidUtf8(bytes), wellFormed) << testing::PrintToString(bytes);
        EXPECT_EQ(EncodeFromUtf8(bytes, kUtf8).has_value(), wellFormed)
            << testing::PrintToString(bytes);
    }
}

// Reading character by character gives the same code points that encode back to the text.
TEST(Utf8, ReadingAndWritingAgree) {
    for (const auto& [bytes, decoded] : kUtf8Cases) {
        std::string written;
        for (std::size_t i = 0; i < bytes.size();) {
            const Utf8Char c = ReadUtf8(bytes, i);
            ASSERT_GE(c.length, 1U);
            if (!c.wellFormed) {
                EXPECT_EQ(c.codePoint, kReplacementCharacter);
            }
            AppendUtf8(written, c.codePoint);
            i += c.length;
        }
        EXPECT_EQ(written, decoded) << testing::PrintToString(bytes);
    }
}

TEST(Utf8, EncodingIntoTheRunsEncoding) {
    EXPECT_EQ(EncodeFromUtf8("Имя $x", kCp1251), "\xC8\xEC\xFF $x");
    EXPECT_EQ(EncodeFromUtf8("漢", kCp1251), std::nullopt);
    EXPECT_EQ(EncodeFromUtf8("\uFFFD", kCp1251), std::nullopt);
    EXPECT_EQ(EncodeFromUtf8("\xC0\xAF", kCp1251), std::nullopt);
    EXPECT_EQ(EncodeFromUtf8("\xC0\xAF", kUtf8), std::nullopt);
    EXPECT_EQ(EncodeFromUtf8("漢", kUtf8), "漢");
    EXPECT_EQ(Utf8ToCp1251("a\xC0\xAF\xE2\x82"), "a???");
}

// One character at a time, as the window encodes its text: appended, or refused with nothing
// appended.
TEST(Utf8, AppendingOneCharacter) {
    struct Case {
        std::string_view utf8;
        TextEncoding encoding;
        std::optional<std::string_view> appended;
    };
    const Case cases[] = {
        {"Ж", kCp1251, "\xC6"},
        {"€", kCp1251, "\x88"},
        {"漢", kCp1251, std::nullopt},
        {"漢", kUtf8, "漢"},
        {"😀", kUtf8, "😀"},
        {"\uFFFD", kUtf8, "\uFFFD"},
        {"\uFFFD", kCp1251, std::nullopt},
        {"\xC0\xAF", kUtf8, std::nullopt},
        {"\xE2\x82", kCp1251, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string out = "x";
        const Utf8Char read = ReadUtf8(c.utf8, 0);
        EXPECT_EQ(AppendEncoded(out, c.utf8.substr(0, read.length), read, c.encoding),
                  c.appended.has_value())
            << c.utf8;
        EXPECT_EQ(out, "x" + std::string(c.appended.value_or(""))) << c.utf8;
    }
}

TEST(Utf8, NonAsciiBytes) {
    EXPECT_FALSE(HasNonAscii(""));
    EXPECT_FALSE(HasNonAscii("wait 0\x7F"));
    EXPECT_TRUE(HasNonAscii("wait 0\x80"));
}

} // namespace
} // namespace scrivane
