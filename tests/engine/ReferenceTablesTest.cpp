#include "ReferenceTables.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(ReferenceTables, NamedGlobalsIgnoreCaseCommentsAndDuplicates) {
    ReferenceTables t;
    t.LoadNamedGlobals("5=Foo\r\n;7=Commented\r\n\r\n ;x\r\n7=NAME \nBARE\n9=Foo\n3=a=b");
    EXPECT_TRUE(t.IsNamedGlobal("$FOO"));
    EXPECT_TRUE(t.IsNamedGlobal("$foo"));
    EXPECT_FALSE(t.IsNamedGlobal("s$Foo"));
    EXPECT_FALSE(t.IsNamedGlobal("$Commented"));
    EXPECT_TRUE(t.IsNamedGlobal("$ ;x"));
    EXPECT_FALSE(t.IsNamedGlobal("$NAME"));
    EXPECT_TRUE(t.IsNamedGlobal("$NAME "));
    EXPECT_TRUE(t.IsNamedGlobal("$BARE"));
    EXPECT_TRUE(t.IsNamedGlobal("$a=b"));
    EXPECT_EQ(t.NamedGlobals().size(), 5U);
}

TEST(ReferenceTables, KeywordsSwappedSortedAndFirstWins) {
    ReferenceTables t;
    t.LoadKeywords("0002=Wait\r\n0001=wait\r\n00D7=create_thread\r\n004F=create_thread\rXnoeq");
    const std::vector<std::string> expected = {"create_thread=004F", "create_thread=00D7",
                                               "noeq=", "wait=0001", "Wait=0002"};
    EXPECT_EQ(t.KeywordTable(), expected);
    EXPECT_EQ(t.KeywordOpcode("WAIT"), "0001");
    EXPECT_EQ(t.KeywordOpcode("nothing"), "");
    EXPECT_EQ(t.OpcodeKeyword("00d7"), "create_thread");
    EXPECT_EQ(t.OpcodeKeyword("0002"), "Wait");
    EXPECT_EQ(t.OpcodeKeyword("0A92"), "");
}

TEST(ReferenceTables, MissingFileKeepsWhatWasRead) {
    ReferenceTables t;
    EXPECT_THROW(LoadReferenceTables(t, "/nonexistent/CustomVariables.ini", "keywords.txt"),
                 EReferenceFileError);
    EXPECT_TRUE(t.NamedGlobals().empty());
    EXPECT_TRUE(t.KeywordTable().empty());
}

} // namespace
} // namespace scrivane
