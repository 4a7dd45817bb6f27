// Which sources are taken for empty or binary: the sample the check looks at, and the bytes that
// never count as control bytes (blanks, Cyrillic in either encoding).
#include "SourceLook.h"

#include <gtest/gtest.h>
#include <string>

namespace scrivane {
namespace {

// The name is only printed when a row fails. The bytes are a std::string since a row may hold a
// NUL, which has to be appended as std::string(1, '\0'): a literal turned into a string ends at
// its first NUL.
struct LookCase {
    const char* name;
    std::string bytes;
    SourceLook look;
};

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The rows sit on both sides of each limit. One control byte in four is exactly a quarter and
// still text, three in five is too many. The script line is 17 bytes, so 4000 of them put the NUL
// at offset 68000, beyond the 65536 bytes searched, while 65535 letters put it at offset 65535,
// the last byte looked at.
TEST(SourceLook, TellsEmptyAndBinaryFromText) {
    const std::string script = "0001: wait 0 ms\r\n";
    const LookCase cases[] = {
        {"nothing", "", SourceLook::Empty},
        {"blanks and line ends", " \t\r\n\r\n\f\v", SourceLook::Empty},
        {"one character", "\n\n$", SourceLook::Text},
        {"a script", script, SourceLook::Text},
        {"Windows-1251 letters", "// \xCF\xF0\xE8\xE2\xE5\xF2\r\n", SourceLook::Text},
        {"UTF-8 letters", "// \xD0\x9F\xD1\x80\xD0\xB8\r\n", SourceLook::Text},
        {"a NUL", script + std::string(1, '\0') + script, SourceLook::NulBytes},
        {"a quarter control bytes", "abc\x01", SourceLook::Text},
        {"more than a quarter", "ab\x01\x02\x7F", SourceLook::ControlBytes},
        // Only the first 64 KiB are searched for NUL and control bytes.
        {"a NUL past the sample", Repeated(script, 4000) + std::string(1, '\0'), SourceLook::Text},
        {"a NUL at the sample's end", Repeated("a", 65535) + std::string(1, '\0'),
         SourceLook::NulBytes},
    };
    for (const LookCase& c : cases) {
        EXPECT_EQ(LookOfSource(c.bytes), c.look) << c.name;
    }
}

// Text is the one look without a message, so a caller can take an empty string for "nothing to
// warn about".
TEST(SourceLook, SaysWhyInTheRunsLanguageAndEncoding) {
    for (const TextLanguage language : {TextLanguage::Russian, TextLanguage::English}) {
        EXPECT_EQ(SourceLookMessage(SourceLook::Text, TextEncoding::Utf8, language), "");
    }
    EXPECT_EQ(SourceLookMessage(SourceLook::Empty, TextEncoding::Utf8, TextLanguage::Russian),
              "Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк");
    // "Исходный" in Windows-1251.
    EXPECT_TRUE(
        SourceLookMessage(SourceLook::NulBytes, TextEncoding::Windows1251, TextLanguage::Russian)
            .starts_with("\xC8\xF1\xF5\xEE\xE4\xED\xFB\xE9"));
    // The English message is plain ASCII, so its bytes are the same in both encodings.
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1251}) {
        EXPECT_EQ(SourceLookMessage(SourceLook::ControlBytes, encoding, TextLanguage::English),
                  "The source looks like a binary file: it contains many control characters");
    }
}

} // namespace
} // namespace scrivane
