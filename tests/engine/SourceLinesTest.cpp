#include "SourceLines.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(SourceLines, SplitAtEveryLineEndStyle) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a", ""}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\r\n\n", {"", "", "", ""}},
        {"\n\r", {"", "", ""}},
        {"x\r", {"x", ""}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitSourceLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
    EXPECT_EQ(JoinSourceLines(SplitSourceLines("a\nb\rc")), "a\r\nb\r\nc");
}

} // namespace
} // namespace scrivane
