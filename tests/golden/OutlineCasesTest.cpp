// One test per folder of outline/cases/: a whole script whose entry points scrivane-cli lists
// (threads, threads --json), takes out (extract --entry) and converts (convert --entry), each
// output compared with the folder's expected file. Converting an entry point must give the
// bytes that extracting it and converting the extract give. With SCRIVANE_UPDATE_GOLDEN set,
// the expected files a run disagrees with are written first; review the diff.
#include "CaseFolders.h"
#include "CliRun.h"
#include "FileBytes.h"
#include "ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kOutlineDir = fs::path(GOLDEN_DIR) / "outline";

class OutlineCase : public ::testing::TestWithParam<std::string> {
protected:
    [[nodiscard]] fs::path CaseDir() const { return kOutlineDir / "cases" / GetParam(); }

    // The verb on the case's source with the outline cases' builder files.
    ProcessResult Run(const std::string& verb, std::vector<std::string> arguments,
                      const fs::path& source) const {
        arguments.insert(arguments.begin(), {verb, source.string()});
        arguments.insert(arguments.end(),
                         {"--keywords", (kOutlineDir / "builder" / "keywords.txt").string(),
                          "--custom-variables",
                          (kOutlineDir / "builder" / "CustomVariables.ini").string()});
        return RunCli(arguments, {}, CaseDir());
    }

    // `actual` must be the bytes of the case's expected file `name`.
    void Expect(const fs::path& name, const std::string& actual) const {
        const fs::path path = CaseDir() / name;
        if (std::getenv("SCRIVANE_UPDATE_GOLDEN") != nullptr && ReadFileBytes(path) != actual) {
            fs::create_directories(path.parent_path());
            WriteFileBytes(path, actual);
        }
        EXPECT_EQ(actual, ReadFileBytes(path)) << name;
    }
};

TEST_P(OutlineCase, ListsExtractsAndConvertsEveryEntryPoint) {
    const fs::path source = CaseDir() / "source.txt";
    const ProcessResult table = Run("threads", {}, source);
    ASSERT_EQ(table.exitCode, 0) << table.err;
    Expect("threads.txt", table.out);
    const ProcessResult json = Run("threads", {"--json"}, source);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    Expect("threads.json", json.out);

    const ScratchDir scratch;
    for (const auto& entry : nlohmann::json::parse(json.out)) {
        if (entry["line"].is_null()) {
            continue;
        }
        const std::string label = entry["label"];
        const ProcessResult extract = Run("extract", {"--entry", label}, source);
        ASSERT_EQ(extract.exitCode, 0) << extract.err;
        Expect(fs::path("entries") / (label + ".txt"), extract.out);

        const fs::path result = scratch.Path() / (label + ".result");
        const fs::path report = scratch.Path() / (label + ".jsonl");
        const ProcessResult convert =
            Run("convert", {"--entry", label, "-o", result.string(), "--report", report.string()},
                source);
        ASSERT_EQ(convert.exitCode, 0) << convert.err;
        Expect(fs::path("entries") / (label + ".result.txt"), ReadFileBytes(result));
        Expect(fs::path("entries") / (label + ".report.jsonl"), ReadFileBytes(report));

        const fs::path extracted = scratch.Write(label + ".extract", extract.out);
        const fs::path twoSteps = scratch.Path() / (label + ".two-steps");
        const ProcessResult convertExtract =
            Run("convert", {"-o", twoSteps.string(), "--report", "/dev/null"}, extracted);
        ASSERT_EQ(convertExtract.exitCode, 0) << convertExtract.err;
        EXPECT_EQ(ReadFileBytes(result), ReadFileBytes(twoSteps)) << label;
    }
}

// convert-all writes the files and the summary that the case's all/ folder holds, and prints a
// line for each.
TEST_P(OutlineCase, ConvertsAllEntryPoints) {
    const ScratchDir scratch;
    const fs::path folder = scratch.Path() / "all";
    const ProcessResult run = Run("convert-all", {"-d", folder.string()}, CaseDir() / "source.txt");
    ASSERT_NE(run.exitCode, 2) << run.err;
    Expect(fs::path("all") / "exit", std::to_string(run.exitCode) + "\n");
    Expect(fs::path("all") / "stdout.txt", run.out);
    std::vector<std::string> written;
    for (const auto& file : fs::directory_iterator(folder)) {
        written.push_back(file.path().filename().string());
    }
    std::ranges::sort(written);
    for (const std::string& name : written) {
        Expect(fs::path("all") / name, ReadFileBytes(folder / name));
    }
    std::vector<std::string> expected;
    for (const auto& file : fs::directory_iterator(CaseDir() / "all")) {
        expected.push_back(file.path().filename().string());
    }
    std::erase(expected, "exit");
    std::erase(expected, "stdout.txt");
    std::ranges::sort(expected);
    EXPECT_EQ(written, expected);

    // A second run replaces nothing without --force, and everything with it.
    const ProcessResult again =
        Run("convert-all", {"-d", folder.string()}, CaseDir() / "source.txt");
    EXPECT_EQ(again.exitCode, 1);
    const ProcessResult forced =
        Run("convert-all", {"-d", folder.string(), "--force"}, CaseDir() / "source.txt");
    EXPECT_EQ(forced.exitCode, run.exitCode);
    EXPECT_EQ(forced.out, run.out);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutlineCase, ::testing::ValuesIn(CaseNames(kOutlineDir / "cases")),
                         [](const auto& param) { return param.param; });

} // namespace
} // namespace scrivane::test
