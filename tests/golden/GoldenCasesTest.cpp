// One test per folder of cases/: the folder's source converted by scrivane-cli must give the
// folder's expected result, report and exit code. The layout is described in README.md.
#include "CliRun.h"
#include "FileBytes.h"
#include "ScratchDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = GOLDEN_DIR;

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kGoldenDir / "cases")) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The builder files of the case folder are found by their default names; the shared ones
// are passed explicitly.
std::vector<std::string> ArgumentsFor(const fs::path& caseDir, const fs::path& scratch) {
    std::vector<std::string> arguments = {"convert", "source.txt"};
    for (const auto& line : SplitLines(ReadFileBytes(caseDir / "args"))) {
        arguments.push_back(line);
    }
    const std::pair<const char*, const char*> builderFiles[] = {
        {"keywords.txt", "--keywords"}, {"CustomVariables.ini", "--custom-variables"}};
    for (const auto& [file, option] : builderFiles) {
        if (!fs::exists(caseDir / file)) {
            arguments.emplace_back(option);
            arguments.push_back((kGoldenDir / "builder" / file).string());
        }
    }
    arguments.insert(arguments.end(), {"-o", (scratch / "result.txt").string(), "--report",
                                       (scratch / "report.jsonl").string()});
    return arguments;
}

// Each LF of an expected result file stands for the CR LF that ends every result line.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Parsed and printed again, so that the comparison ignores spacing inside the objects.
std::string NormalisedReport(const std::string& jsonLines) {
    std::string out;
    for (const auto& line : SplitLines(jsonLines)) {
        out += nlohmann::json::parse(line).dump() + '\n';
    }
    return out;
}

int ExpectedExitCode(const fs::path& caseDir) {
    const auto text = ReadFileBytes(caseDir / "exit");
    return text.empty() ? 0 : std::stoi(text);
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, ConvertsAsExpected) {
    const fs::path caseDir = kGoldenDir / "cases" / GetParam();
    const ScratchDir scratchDir;
    const fs::path& scratch = scratchDir.Path();
    const ProcessResult outcome = RunCli(ArgumentsFor(caseDir, scratch), {}, caseDir);

    const int expectedExit = ExpectedExitCode(caseDir);
    ASSERT_EQ(outcome.exitCode, expectedExit) << outcome.err;
    if (expectedExit == 0) {
        EXPECT_EQ(ReadFileBytes(scratch / "result.txt"),
                  WithCrLf(ReadFileBytes(caseDir / "result.txt")));
    } else {
        EXPECT_FALSE(fs::exists(scratch / "result.txt"));
        const auto expectedError = SplitLines(ReadFileBytes(caseDir / "stderr.txt"));
        ASSERT_EQ(expectedError.size(), 1U) << "stderr.txt holds the error text";
        EXPECT_NE(outcome.err.find(expectedError.front()), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(NormalisedReport(ReadFileBytes(scratch / "report.jsonl")),
              NormalisedReport(ReadFileBytes(caseDir / "report.jsonl")));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& param) { return param.param; });

} // namespace
} // namespace scrivane::test
