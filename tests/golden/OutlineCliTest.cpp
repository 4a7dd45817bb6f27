// The whole-script verbs as a program: errors, output files and what a source that looks
// wrong gives, beyond what the outline cases check.
#include "CliRun.h"
#include "FileBytes.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBuilderDir = fs::path(GOLDEN_DIR) / "outline" / "builder";

class OutlineCli : public ::testing::Test {
protected:
    // The verb must come first in `arguments`, as the source path is put right behind it:
    // {extract, --entry, X} becomes {extract, main.txt's path, --entry, X}, with the builder
    // options at the end. The program runs inside dir_, so a relative output name such as r.jsonl
    // ends up there.
    ProcessResult Run(std::vector<std::string> arguments, const std::string& source) {
        const fs::path file = dir_.Write("main.txt", source);
        arguments.insert(arguments.begin() + 1, file.string());
        arguments.insert(arguments.end(),
                         {"--keywords", (kBuilderDir / "keywords.txt").string(),
                          "--custom-variables", (kBuilderDir / "CustomVariables.ini").string()});
        return RunCli(arguments, {}, dir_.Path());
    }

    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    ScratchDir dir_;
};

constexpr const char* kWhole = "create_thread @WORK\r\nend_thread\r\n:WORK\r\nwait 0\r\n"
                               "jump @WORK\r\ncreate_thread @NOWHERE";

TEST_F(OutlineCli, AnUnknownLabelIsAnErrorNamingTheFileAndTheLabel) {
    for (const char* verb : {"extract", "convert"}) {
        const ProcessResult run = Run({verb, "--entry", "NO_SUCH"}, kWhole);
        EXPECT_EQ(run.exitCode, 1) << verb;
        EXPECT_NE(run.err.find("main.txt has no entry point 'NO_SUCH'"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    const ProcessResult undefined = Run({"extract", "--entry", "nowhere"}, kWhole);
    EXPECT_EQ(undefined.exitCode, 1);
    EXPECT_NE(undefined.err.find("defines the label 'nowhere', named on line 6"), std::string::npos)
        << undefined.err;
}

TEST_F(OutlineCli, ExtractsToAFileAndTakesTheTopAsMain) {
    const fs::path out = dir_.Path() / "work.txt";
    const ProcessResult work = Run({"extract", "--entry", "work", "-o", out.string()}, kWhole);
    ASSERT_EQ(work.exitCode, 0) << work.err;
    EXPECT_EQ(work.out, "");
    // The jump stands before code, not a label: the flow goes on.
    EXPECT_EQ(ReadFileBytes(out), ":WORK\r\nwait 0\r\njump @WORK\r\ncreate_thread @NOWHERE\r\n");
    const ProcessResult top = Run({"extract", "--entry", "MAIN"}, kWhole);
    EXPECT_EQ(top.out, "create_thread @WORK\r\nend_thread\r\n");
}

TEST_F(OutlineCli, SourcesThatLookWrong) {
    const ProcessResult empty = Run({"threads", "--json"}, "\r\n  \r\n");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_NE(empty.err.find("warning: Исходный код пуст"), std::string::npos) << empty.err;
    // Two line ends make three lines, the last one empty, and blank lines count as reached too.
    EXPECT_EQ(empty.out, "[\n{\"kind\":\"main\",\"label\":\"main\",\"named_at\":1,\"line\":1,"
                         "\"lines\":3,\"outside\":[],\"starts\":[],\"shared_globals\":[]}\n]\n");

    // The length is given because the NUL would otherwise end the string: 7 bytes of jump, the NUL
    // and 2 bytes of label make 10.
    const ProcessResult binary =
        Run({"convert", "--entry", "main", "--report", "r.jsonl", "--language", "en"},
            std::string("jump @A\0:A", 10));
    EXPECT_EQ(binary.exitCode, 0) << binary.err;
    EXPECT_NE(binary.err.find("warning: The source looks like a binary file"), std::string::npos);
    EXPECT_TRUE(ReadFileBytes(dir_.Path() / "r.jsonl")
                    .starts_with(R"({"level":1,"line":null,"message":"The source looks like)"));
}

// Calls RunCli directly, since Run would add the shared keywords file as well.
TEST_F(OutlineCli, AKeywordWhoseOpcodeIsNotHexStopsTheOutline) {
    const fs::path keywords = dir_.Write("keywords.txt", "ZZZZ=bad\n");
    const ProcessResult run =
        RunCli({"threads", dir_.Write("s.txt", "bad 1").string(), "--keywords", keywords.string(),
                "--custom-variables", (kBuilderDir / "CustomVariables.ini").string()},
               {}, dir_.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("\"ZZZZ\""), std::string::npos) << run.err;
}

TEST_F(OutlineCli, ALabelDefinedTwiceIsSaid) {
    const ProcessResult run = Run({"threads", "--language", "en"}, ":A\r\nwait 0\r\n:a\r\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "warning, line 3: Label @a is defined twice, on lines 1 and 3: the first "
                       "definition counts\n");
}

} // namespace
} // namespace scrivane::test
