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
    const TextCase cases[] = {
        {kCp1251, "\xCF\xF0\xE8 $x", "При $x"},
        {kCp1251, "\x98\xB9\xA0", "\xC2\x98№\xC2\xA0"},
        {kCp1251, "a\"b\\c/\x7F",
         R"(a\"b\\c/)"
         "\x7F"},
        {kCp1251, std::string_view("\b\t\n\f\r\x01\x1F\x00", 8), R"(\b\t\n\f\r\u0001\u001f\u0000)"},
        {kUtf8, "Привет 漢 😀 \"\t", R"(Привет 漢 😀 \"\t)"},
        // A byte that starts no character: one replacement each.
        {kUtf8,
         "a\xFF\xC0\xAF"
         "b",
         "a\uFFFD\uFFFD\uFFFDb"},
        // A sequence broken off: one replacement, then the breaking byte is read afresh.
        {kUtf8,
         "\xE2\x82"
         "A\xE2\x82\n",
         "\uFFFDA\uFFFD\\n"},
        {kUtf8, "\xE0\x80", "\uFFFD\uFFFD"},
        {kUtf8, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {kUtf8, "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {kUtf8, "x\xF0\x9F\x98", "x\uFFFD"},
    };
    for (const auto& [encoding, bytes, json] : cases) {
        std::string out = "<";
        AppendJsonText(out, bytes, encoding);
        EXPECT_EQ(out, "<" + std::string(json)) << bytes;
    }
}

TEST(JsonReport, LinesOfBothForms) {
    const ReportEntry withLine{"\xC8\xEC\xFF", 1, 12};
    const ReportEntry withoutLine{"a\"", 2, 0};
    const ReportEntry unknownLevel{"x", 7, -1};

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

} // namespace
} // namespace scrivane::cli
