#include "SourceLines.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(JoinSourceLines(SplitSourceLines("a\nb\rc")).View(), "a\r\nb\r\nc");
}

// Whether the bytes are taken over or joined anew, the lines are views into the joined text.
TEST(SourceLines, SourceTextLinesLieInTheJoinedText) {
    for (const auto& c : kSplitCases) {
        const SourceText source = MakeSourceText(PaddedText(c.text));
        EXPECT_EQ(source.lines, c.lines) << testing::PrintToString(c.text);
        const std::string_view joined = source.joined->View();
        EXPECT_EQ(joined, JoinSourceLines(c.lines).View());
        for (const auto line : source.lines) {
            EXPECT_TRUE(line.data() >= joined.data() &&
                        line.data() + line.size() <= joined.data() + joined.size())
                << testing::PrintToString(c.text);
        }
    }
}

} // namespace
} // namespace scrivane
