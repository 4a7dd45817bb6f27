// One test per folder of cases/: the folder's source converted by scrivane-cli must give the
// folder's expected result, report and exit code. The layout is described in README.md.
// With SCRIVANE_UPDATE_GOLDEN set, the expected files a run disagrees with are written from the
// run before the checks; the files it agrees with are left alone. Review the diff before
// committing them.
#include "CaseFolders.h"
#include "CliRun.h"
#include "FileBytes.h"
#include "ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = GOLDEN_DIR;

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

std::vector<std::string> ExpectedError(const fs::path& caseDir) {
    return SplitLines(ReadFileBytes(caseDir / "stderr.txt"));
}

bool ErrorAsExpected(const std::vector<std::string>& expected, const std::string& standardError) {
    return expected.size() == 1 && standardError.find(expected.front()) != std::string::npos;
}

// The inverse of WithCrLf. A result with any other line end does not come back the same, so
// the checks after an update still fail on it.
std::string WithoutCrLf(const std::string& result) {
    std::string text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i] != '\r' || i + 1 == result.size() || result[i + 1] != '\n') {
            text += result[i];
        }
    }
    return text;
}

// The last line the program wrote to standard error, without the program's name in front.
std::string ErrorText(const std::string& standardError) {
    const auto lines = SplitLines(standardError);
    const std::string last = lines.empty() ? "" : lines.back();
    const std::string_view prefix = "scrivane-cli: ";
    return last.starts_with(prefix) ? last.substr(prefix.size()) : last;
}

void UpdateCase(const fs::path& caseDir, const fs::path& scratch, const ProcessResult& run) {
    if (run.exitCode != ExpectedExitCode(caseDir)) {
        if (run.exitCode == 0) {
            fs::remove(caseDir / "exit");
        } else {
            WriteFileBytes(caseDir / "exit", std::to_string(run.exitCode) + "\n");
        }
    }
    if (run.exitCode == 0) {
        fs::remove(caseDir / "stderr.txt");
        const std::string result = ReadFileBytes(scratch / "result.txt");
        if (result != WithCrLf(ReadFileBytes(caseDir / "result.txt"))) {
            WriteFileBytes(caseDir / "result.txt", WithoutCrLf(result));
        }
    } else {
        fs::remove(caseDir / "result.txt");
        if (!ErrorAsExpected(ExpectedError(caseDir), run.err)) {
            WriteFileBytes(caseDir / "stderr.txt", ErrorText(run.err) + "\n");
        }
    }
    const std::string report = ReadFileBytes(scratch / "report.jsonl");
    if (NormalisedReport(report) != NormalisedReport(ReadFileBytes(caseDir / "report.jsonl"))) {
        WriteFileBytes(caseDir / "report.jsonl", report);
    }
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, ConvertsAsExpected) {
    const fs::path caseDir = kGoldenDir / "cases" / GetParam();
    const ScratchDir scratchDir;
    const fs::path& scratch = scratchDir.Path();
    const ProcessResult outcome = RunCli(ArgumentsFor(caseDir, scratch), {}, caseDir);
    if (std::getenv("SCRIVANE_UPDATE_GOLDEN") != nullptr) {
        UpdateCase(caseDir, scratch, outcome);
    }

    const int expectedExit = ExpectedExitCode(caseDir);
    ASSERT_EQ(outcome.exitCode, expectedExit) << outcome.err;
    if (expectedExit == 0) {
        EXPECT_EQ(ReadFileBytes(scratch / "result.txt"),
                  WithCrLf(ReadFileBytes(caseDir / "result.txt")));
    } else {
        EXPECT_FALSE(fs::exists(scratch / "result.txt"));
        const auto expectedError = ExpectedError(caseDir);
        ASSERT_EQ(expectedError.size(), 1U) << "stderr.txt holds the error text";
        EXPECT_TRUE(ErrorAsExpected(expectedError, outcome.err)) << outcome.err;
    }
    EXPECT_EQ(NormalisedReport(ReadFileBytes(scratch / "report.jsonl")),
              NormalisedReport(ReadFileBytes(caseDir / "report.jsonl")));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames(kGoldenDir / "cases")),
                         [](const auto& param) { return param.param; });

} // namespace
} // namespace scrivane::test
