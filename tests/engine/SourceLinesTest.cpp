#include "SourceLines.h"

#include <gtest/gtest.h>
#include <string>

namespace scrivane {
namespace {

using namespace std::string_view_literals;

struct SplitCase {
    std::string_view text;
    std::vector<std::string_view> lines;
};

const SplitCase kSplitCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\n", {"a", ""}},
    {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"\r\r\n\n", {"", "", "", ""}},
    {"\n\r", {"", "", ""}},
    {"x\r", {"x", ""}},
    {"\r\n\r\n", {"", "", ""}},
    {"a long first line\r\nb\r\n", {"a long first line", "b", ""}},
    {"1234567\r12345678\r\n12345678\n123456789", {"1234567", "12345678", "12345678", "123456789"}},
    // Bytes near CR and LF in value, a NUL among them, are no line ends.
    {"\x8D\x8A\x0C\x0B\x0E\x00\xFF\x8D\r"sv, {"\x8D\x8A\x0C\x0B\x0E\x00\xFF\x8D"sv, ""}},
};

TEST(SourceLines, SplitAtEveryLineEndStyle) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(SplitSourceLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
    EXPECT_EQ(JoinSourceLines(SplitSourceLines("a\nb\rc")).Joined()->View(), "a\r\nb\r\nc");
}

std::vector<std::string_view> LinesOf(const SourceText& source) {
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i < source.LineCount(); ++i) {
        lines.push_back(source.Line(i));
    }
    return lines;
}

// Whether the bytes are taken over or joined anew, the lines joined, or the joined text handed
// over with its line starts, the lines lie in the joined text, one CR LF apart.
TEST(SourceLines, SourceTextLinesLieInTheJoinedText) {
    for (const auto& c : kSplitCases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::string expected;
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            expected.append(i > 0 ? "\r\n" : "");
            starts.push_back(expected.size());
            expected.append(c.lines[i]);
        }
        for (const SourceText& source :
             {MakeSourceText(PaddedText(c.text)), JoinSourceLines(c.lines),
              MakeSourceText(PaddedText(expected), starts)}) {
            EXPECT_EQ(LinesOf(source), c.lines);
            const std::string_view joined = source.Joined()->View();
            EXPECT_EQ(joined, expected);
            std::size_t at = 0;
            for (const auto line : LinesOf(source)) {
                EXPECT_EQ(line.data(), joined.data() + at);
                at += line.size() + 2;
            }
            EXPECT_EQ(at, c.lines.empty() ? 0 : joined.size() + 2);
        }
    }
}

// Lines given as they are keep whatever bytes they hold, line ends among them.
TEST(SourceLines, JoinedLinesStayAsGiven) {
    const std::vector<std::string_view> lines = {"a\rb", "", "c\n"};
    const SourceText source = JoinSourceLines(lines);
    EXPECT_EQ(LinesOf(source), lines);
    EXPECT_EQ(source.Joined()->View(), "a\rb\r\n\r\nc\n");
}

} // namespace
} // namespace scrivane
