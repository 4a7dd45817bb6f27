/*
 * Checks how the text of the two reference files becomes lookup tables, from odd lines to failed
 * reads. The tests load text given in the code into a fresh ReferenceTables and then query it, so
 * no file on disk is needed.
 */
#include "ReferenceTables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scrivane {
namespace {

TEST(ReferenceTables, NamedGlobalsIgnoreCaseCommentsAndDuplicates) {
    ReferenceTables t;
    // Names start after the first "=", so 3=a=b gives $a=b, and a line without one is a name as a
    // whole. A semicolon marks a comment only as the first character: " ;x" stays a name. Blanks
    // are kept, and the second Foo adds nothing, which leaves five names.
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
    // A lone CR ends a line too. The last line has no "=": it loses its first character and gets
    // an empty opcode.
    t.LoadKeywords("0002=Wait\r\n0001=wait\r\n00D7=create_thread\r\n004F=create_thread\rXnoeq");
    const std::vector<std::string> expected = {"create_thread=004F", "create_thread=00D7",
                                               "noeq=", "wait=0001", "Wait=0002"};
    EXPECT_EQ(t.KeywordTable(), expected);
    // Wait and wait are equal without case, so the sorted table decides: 0001 stands first
    // although 0002 was loaded first.
    EXPECT_EQ(t.KeywordOpcode("WAIT"), "0001");
    EXPECT_EQ(t.KeywordOpcode("nothing"), "");
    EXPECT_EQ(t.OpcodeKeyword("00d7"), "create_thread");
    EXPECT_EQ(t.OpcodeKeyword("0002"), "Wait");
    EXPECT_EQ(t.OpcodeKeyword("0A92"), "");
}

// Each file that was read is loaded; each one that was not leaves its table empty and gives
// its own failure, in order.
TEST(ReferenceTables, EachFileLoadsOrFailsOnItsOwn) {
    const ReferenceFileRead globals = std::string("1=ONMISSION\n");
    const ReferenceFileRead keywords = std::string("004F=create_thread\n");
    const ReferenceFileRead globalsFailed = ReferenceFileFailure{"g.ini", "g.ini is gone"};
    const ReferenceFileRead keywordsFailed = ReferenceFileFailure{"k.txt", "k.txt is gone"};
    struct Case {
        // References, because the checks below compare addresses to learn which read a case uses;
        // a copy would match neither.
        const ReferenceFileRead& globals;
        const ReferenceFileRead& keywords;
        std::vector<std::string> failed;
    };
    const Case cases[] = {{globals, keywords, {}},
                          {globalsFailed, keywords, {"g.ini is gone"}},
                          {globals, keywordsFailed, {"k.txt is gone"}},
                          {globalsFailed, keywordsFailed, {"g.ini is gone", "k.txt is gone"}}};
    for (const Case& c : cases) {
        ReferenceTables t;
        std::vector<std::string> failed;
        for (const ReferenceFileFailure& failure : LoadReferenceFiles(t, c.globals, c.keywords)) {
            EXPECT_EQ(failure.message, failure.path + " is gone");
            failed.push_back(failure.message);
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(t.IsNamedGlobal("$ONMISSION"), &c.globals == &globals);
        EXPECT_EQ(t.NamedGlobals().empty(), &c.globals != &globals);
        EXPECT_EQ(t.KeywordOpcode("create_thread") == "004F", &c.keywords == &keywords);
        EXPECT_EQ(t.KeywordTable().empty(), &c.keywords != &keywords);
    }
}

} // namespace
} // namespace scrivane
