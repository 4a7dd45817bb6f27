// `scrivane-cli tokens`: both output modes, standard input, byte escaping and the exit codes.
#include "CliRun.h"
#include "ScratchDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace scrivane::test {
namespace {

using namespace std::string_literals;

const std::string kOpcodeLine = "0001: wait 250";
// Each line holds the byte offset, two kinds and the text, parted by tabs. "0001" takes offsets 0
// to 3, so the colon is at 4; the closing tkNull stands at 14, the length of the text.
const std::string kOpcodeTokens = "0\ttkOpcode\tvkGlobal\t0001\n"
                                  "4\ttkOpcode\tvkGlobal\t:\n"
                                  "5\ttkSpace\tvkGlobal\t \n"
                                  "6\ttkKey\tvkGlobal\twait\n"
                                  "10\ttkSpace\tvkGlobal\t \n"
                                  "11\ttkNumber\tvkGlobal\t250\n"
                                  "14\ttkNull\tvkGlobal\t\n";

TEST(TokensVerb, PrintsEveryTokenOfAFileDownToTheEnd) {
    const ScratchDir dir;
    const ProcessResult r = RunCli({"tokens", dir.Write("a.txt", kOpcodeLine).string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, kOpcodeTokens);
    EXPECT_EQ(r.err, "");
}

// A file is mapped and standard input read; a token running to the file's last byte, wherever
// that falls against the memory pages, scans alike both ways.
TEST(TokensVerb, FileEndingAnywhereOnAPageScansAsStandardInput) {
    const ScratchDir dir;
    // Sizes on and around multiples of 4096, where a mapped file may have no spare byte after its
    // end, and a single byte as the smallest.
    for (const std::size_t size :
         {1UL, 4079UL, 4080UL, 4095UL, 4096UL, 4097UL, 8191UL, 8192UL, 65536UL}) {
        for (const char fill : {'a', '7'}) {
            // min keeps the unsigned subtraction from wrapping for size 1, where the fill is empty
            // and substr cuts the prefix down to "0". For 4096 it is 6 bytes of prefix and 4090 of
            // fill.
            const std::string text =
                "0001: " + std::string(size - std::min<std::size_t>(size, 6), fill);
            const std::string name = "page" + std::to_string(size) + fill + ".txt";
            const ProcessResult fromFile =
                RunCli({"tokens", dir.Write(name, text.substr(0, size)).string()});
            const ProcessResult fromInput = RunCli({"tokens", "-"}, text.substr(0, size));
            EXPECT_EQ(fromFile.exitCode, 0) << size;
            EXPECT_EQ(fromFile.out, fromInput.out) << size << fill;
        }
    }
}

TEST(TokensVerb, DashReadsStandardInput) {
    const ProcessResult r = RunCli({"tokens", "-"}, kOpcodeLine);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, kOpcodeTokens);
}

TEST(TokensVerb, EscapesControlAndHighBytes) {
    // Offsets count bytes of the source, not of the escaped output: the string is 12 bytes long,
    // so the line end is at 12 and the end at 14.
    const ProcessResult r = RunCli({"tokens", "-"}, "'a\\b\t\x01\x1f\x7f\x80\xff~'\r\n"s);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "0\ttkString\tvkGlobal\t'a\\\\b\\t\\x01\\x1F\\x7F\\x80\\xFF~'\n"
                     "12\ttkSpace\tvkGlobal\t\\r\\n\n"
                     "14\ttkNull\tvkGlobal\t\n");
}

TEST(TokensVerb, StopsAtTheFirstNulByte) {
    // The s suffix keeps the bytes after the NUL; a plain literal would be cut there before the
    // program saw it.
    const ProcessResult r = RunCli({"tokens", "-"}, "ab\0cd"s);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "0\ttkIdentifier\tvkGlobal\tab\n"
                     "2\ttkNull\tvkGlobal\t\n");
}

TEST(TokensVerb, EmptyTextIsJustTheEnd) {
    const ProcessResult r = RunCli({"tokens", "-"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "0\ttkNull\tvkGlobal\t\n");
}

// Lines split at CR LF, a lone CR and a lone LF; the final line end gives an empty last line.
TEST(TokensVerb, LinesModeCarriesTheRangeAndPrintsIt) {
    const std::string text = "{ c1\r\nc2 } $x\r@a\n\n";
    const std::string want = "1\t0\ttkComment\tvkGlobal\t{ c1\n"
                             "1\trange\t1\n"
                             "2\t0\ttkComment\tvkGlobal\tc2 }\n"
                             "2\t4\ttkSpace\tvkGlobal\t \n"
                             "2\t5\ttkVar\tvkGlobal\t$x\n"
                             "2\trange\t0\n"
                             "3\t0\ttkLabel\tvkGlobal\t@a\n"
                             "3\trange\t0\n"
                             "4\trange\t0\n"
                             "5\trange\t0\n";
    const ScratchDir dir;
    const ProcessResult fromFile = RunCli({"tokens", "--lines", dir.Write("a.txt", text).string()});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, want);

    // Here the option follows the source, so both orders have to be accepted.
    const ProcessResult fromStdin = RunCli({"tokens", "-", "--lines"}, text);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, want);
}

TEST(TokensVerb, UsageErrorsExitWithTwo) {
    // In turn: no verb, no source, an unknown option, two sources, an unknown verb.
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"tokens"},
                                                         {"tokens", "--bogus", "a.txt"},
                                                         {"tokens", "a.txt", "b.txt"},
                                                         {"no-such-verb"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProcessResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        // Complaints go to standard error alone, so a reader of the output does not take them for
        // tokens.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

TEST(TokensVerb, HelpExitsWithZero) {
    const ProcessResult r = RunCli({"tokens", "--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Help that was asked for is a result and goes to standard output, unlike the text of a usage
    // error.
    EXPECT_NE(r.out.find("--lines"), std::string::npos);
}

TEST(TokensVerb, UnreadableSourceExitsWithTwoNamingIt) {
    const ScratchDir dir;
    // A path that does not exist and one that exists but is a directory; both must fail before
    // anything is printed.
    for (const std::string& path : {(dir.Path() / "missing.txt").string(), dir.Path().string()}) {
        SCOPED_TRACE(path);
        const ProcessResult r = RunCli({"tokens", path});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace scrivane::test
