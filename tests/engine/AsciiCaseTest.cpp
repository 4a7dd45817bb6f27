#include "AsciiCase.h"

#include "NameList.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

// Only ASCII letters have a case: bytes that differ by the case bit elsewhere stay apart.
TEST(AsciiCase, SameTextFoldsOnlyLetters) {
    const struct {
        std::string_view a;
        std::string_view b;
        bool same;
    } cases[] = {
        {"$Var_1", "$vAR_1", true},
        {"$a_long_name_over_8", "$A_LONG_NAME_OVER_8", true},
        {"$a_long_name_over_8", "$A_LONG_NAME_OVER_9", false},
        {"@", "`", false},
        {"[name]", "{name}", false},
        {"_", "\x7F", false},
        {"\xE1", "\xC1", false},
        {"$NAME12\xE1", "$name12\xC1", false},
        {"$ab", "$abc", false},
        // Only the last byte differs, for tails of each length after the whole words.
        {"a", "b", false},
        {"$ab", "$AC", false},
        {"$abcd", "$ABCE", false},
        {"$abcdef", "$ABCDEG", false},
        {"$abcdefghij", "$ABCDEFGHIK", false},
        {"$abcdefghij", "$ABCDEFGHIJ", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

// The hash reads a name's last bytes apart from its whole words; every length folds alike.
TEST(AsciiCase, HashIgnoresCaseAtEveryLength) {
    const std::string lower = "$abcdefghijklmnop";
    const std::string upper = UpperKey(lower);
    for (std::size_t n = 0; n <= lower.size(); ++n) {
        EXPECT_EQ(CaseInsensitiveHash{}(lower.substr(0, n)),
                  CaseInsensitiveHash{}(upper.substr(0, n)))
            << n;
        if (n > 0) {
            EXPECT_NE(CaseInsensitiveHash{}(lower.substr(0, n)),
                      CaseInsensitiveHash{}(lower.substr(0, n - 1) + "#"))
                << n;
        }
    }
}

TEST(NameList, KeepsFirstFormAndOrderAcrossGrowth) {
    NameList<int> list;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(list.Add("$Name" + std::to_string(i), i), static_cast<std::size_t>(i));
    }
    EXPECT_EQ(list.Add("$NAME999", -1), 999U);
    EXPECT_EQ(list[999].name, "$Name999");
    EXPECT_EQ(list[999].value, 999);
    EXPECT_EQ(list.IndexOf("$name0"), 0);
    EXPECT_EQ(list.IndexOf("$name1000"), -1);
    EXPECT_EQ(list.size(), 1000U);
}

} // namespace
} // namespace scrivane
