// Golden token listings: every golden/NAME.txt is run through `scrivane-cli tokens` in both
// modes and compared with NAME.tokens and NAME.lines. With SCRIVANE_UPDATE_GOLDEN set, the
// listings are written instead; review the diff before committing them.
#include "CliRun.h"
#include "FileBytes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

// Returns file names without extension. They are sorted because directory_iterator gives no fixed
// order, and the test order should not depend on the file system.
std::vector<std::string> GoldenSources() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SCRIVANE_GOLDEN_DIR)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns void because the fatal ASSERT macros can only be used in such functions.
void CheckListing(const std::string& name, const std::vector<std::string>& flags,
                  const std::string& extension) {
    const fs::path dir = SCRIVANE_GOLDEN_DIR;
    std::vector<std::string> args = {"tokens"};
    args.insert(args.end(), flags.begin(), flags.end());
    args.push_back((dir / (name + ".txt")).string());
    const ProcessResult r = RunCli(args);
    // Comes before the update branch, so a failed run can't overwrite a good listing.
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const fs::path expected = dir / (name + extension);
    // Being set is enough, whatever the value. The listing is written and nothing is compared.
    if (std::getenv("SCRIVANE_UPDATE_GOLDEN") != nullptr) {
        WriteFileBytes(expected, r.out);
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected << " is missing";
    EXPECT_EQ(r.out, ReadFileBytes(expected)) << "listing " << expected;
}

// The parameter is a source's name without ".txt".
class GoldenTokens : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTokens, WholeTextListing) {
    CheckListing(GetParam(), {}, ".tokens");
}

TEST_P(GoldenTokens, LineByLineListing) {
    CheckListing(GetParam(), {"--lines"}, ".lines");
}

INSTANTIATE_TEST_SUITE_P(Lexer, GoldenTokens, testing::ValuesIn(GoldenSources()),
                         [](const auto& param) {
                             std::string name = param.param;
                             // Test names may hold only letters, digits and underscores, so "a-b"
                             // becomes "a_b". Names must stay unique afterwards: "a-b" and "a_b"
                             // together would clash. The unsigned char parameter matters, as
                             // isalnum is undefined for negative values.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
                             return name;
                         });

} // namespace
} // namespace scrivane::test
