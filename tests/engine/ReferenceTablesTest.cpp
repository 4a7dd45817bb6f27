#include "ReferenceTables.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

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

// Each file that can be read is loaded; each one that cannot gives its own failure, in order.
TEST(ReferenceTables, EachFileLoadsOrFailsOnItsOwn) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("scrivane-ref-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string globals = (dir / "CustomVariables.ini").string();
    const std::string keywords = (dir / "keywords.txt").string();
    std::ofstream(globals, std::ios::binary) << "1=ONMISSION\n";
    std::ofstream(keywords, std::ios::binary) << "004F=create_thread\n";
    const std::string missing = (dir / "missing").string();
    struct Case {
        std::string globalsPath;
        std::string keywordsPath;
        std::vector<std::string> failed;
    };
    const Case cases[] = {{globals, keywords, {}},
                          {missing, keywords, {missing}},
                          {globals, missing, {missing}},
                          {missing, missing + "2", {missing, missing + "2"}}};
    for (const Case& c : cases) {
        ReferenceTables t;
        const auto failures = LoadEachReferenceFile(t, c.globalsPath, c.keywordsPath);
        std::vector<std::string> failed;
        for (const ReferenceFileFailure& failure : failures) {
            failed.push_back(failure.path);
            EXPECT_NE(failure.message.find('"' + failure.path + '"'), std::string::npos);
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(t.IsNamedGlobal("$ONMISSION"), c.globalsPath == globals);
        EXPECT_EQ(t.KeywordOpcode("create_thread") == "004F", c.keywordsPath == keywords);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace scrivane
