/*
 * Checks how report entries turn into output: message bytes in either encoding come out as UTF-8,
 * escaped where the form is JSON. The text function is tried alone first, then the same entries go
 * through the JSON and the readable writer, so that the two forms can be compared. The writers
 * append to the caller's string and end each entry with a line feed.
 */
#include "JsonReport.h"

#include "JsonText.h"

#include <gtest/gtest.h>

namespace scrivane::cli {
namespace {

struct TextCase {
    TextEncoding encoding;
    std::string_view bytes;
    std::string_view json;
};

constexpr auto kCp1251 = TextEncoding::Windows1251;
constexpr auto kUtf8 = TextEncoding::Utf8;

TEST(JsonText, DecodesEscapesAndReplaces) {
    // The control characters carry an explicit length of 8 because the last one is a zero byte, at
    // which a plain literal would end.
    const TextCase cases[] = {
        {kCp1251, "\xCF\xF0\xE8 $x", "При $x"},
        {kCp1251, "\x98\xB9\xA0", "\xC2\x98№\xC2\xA0"},
        {kCp1251, "a\"b\\c/\x7F",
         R"(a\"b\\c/)"
         "\x7F"},
        {kCp1251, std::string_view("\b\t\n\f\r\x01\x1F\x00", 8), R"(\b\t\n\f\r\u0001\u001f\u0000)"},
        {kUtf8, "Привет 漢 😀 \"\t", R"(Привет 漢 😀 \"\t)"},
        // UTF-8 that is not well-formed is read as TextEncoding.h reads it; a byte that breaks
        // a sequence off is read afresh, and escaped when it must be.
        {kUtf8,
         "a\xFF\xC0\xAF"
         "b\xE2\x82\n\xF0\x9F\x98",
         "a\uFFFD\uFFFD\uFFFDb\uFFFD\\n\uFFFD"},
    };
    for (const auto& [encoding, bytes, json] : cases) {
        // The "<" must survive, which shows that the text is appended and not assigned.
        std::string out = "<";
        AppendJsonText(out, bytes, encoding);
        EXPECT_EQ(out, "<" + std::string(json)) << bytes;
    }
}

TEST(JsonReport, LinesOfBothForms) {
    const ReportEntry withLine{"\xC8\xEC\xFF", ReportLevel::Warning, 12};
    const ReportEntry withoutLine{"a\"", ReportLevel::Important, 0};
    // A level the run never makes still comes out as its number.
    const ReportEntry unknownLevel{"x", static_cast<ReportLevel>(7), kNoLine};

    std::string json;
    for (const auto& entry : {withLine, withoutLine, unknownLevel}) {
        AppendJsonReportLine(json, entry, kCp1251);
    }
    EXPECT_EQ(json, "{\"level\":1,\"line\":12,\"message\":\"Имя\"}\n"
                    "{\"level\":2,\"line\":null,\"message\":\"a\\\"\"}\n"
                    "{\"level\":7,\"line\":null,\"message\":\"x\"}\n");

    std::string readable;
    for (const auto& entry : {withLine, withoutLine, unknownLevel}) {
        AppendReadableReportLine(readable, entry, kCp1251);
    }
    EXPECT_EQ(readable, "warning, line 12: Имя\nimportant: a\"\nlevel 7: x\n");
}

TEST(JsonReport, IllFormedUtf8InBothForms) {
    // E0 can't be followed by 80, so each gives its own U+FFFD; E2 82 is a sequence cut short by
    // the quote and gives one, three in all. Only JSON escapes the quote.
    const ReportEntry entry{"$\xE0\x80\xE2\x82\"", ReportLevel::Information, 3};
    std::string json;
    AppendJsonReportLine(json, entry, kUtf8);
    EXPECT_EQ(json, "{\"level\":0,\"line\":3,\"message\":\"$\uFFFD\uFFFD\uFFFD\\\"\"}\n");
    std::string readable;
    AppendReadableReportLine(readable, entry, kUtf8);
    EXPECT_EQ(readable, "info, line 3: $\uFFFD\uFFFD\uFFFD\"\n");
}

} // namespace
} // namespace scrivane::cli
