// `scrivane-cli convert`: one conversion run without a window. The options stand for the
// window's settings tab and for the user's answers in the replacement dialog.
#pragma once

#include "CliHost.h"
#include "ConversionRun.h"
#include "Outline.h"
#include "SourceLook.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace scrivane::cli {

struct ConvertSettings {
    std::string source;
    std::string entry;  // empty: SOURCE is one thread or mission
    std::string output; // empty or "-": standard output
    std::string keywords = "keywords.txt";
    std::string customVariables = "CustomVariables.ini";
    std::string type = "auto";
    bool closeGaps = false;
    std::string report; // empty: readable lines on standard error
    std::string encoding = "windows-1251";
    std::string language = "ru";
    std::string threadCreate = "replace";
    std::vector<std::string> names; // LABEL=NAME
    std::string missionStart = "replace";
    std::optional<std::string> missionName;
};

// Declares the verb and its options on `app`; the parsed values land in `settings`.
CLI::App* AddConvertCommand(CLI::App& app, ConvertSettings& settings);

// Opens the report as every conversion of the command line does: with the warning that the
// source does not look like one, then the outline's findings; and numbers the report's lines by
// `lineNumbers`, the file's line behind each line of the run's text (empty: the run's own).
void OpenReport(CliHost& host, const RunOptions& options, SourceLook look,
                std::vector<ReportEntry> findings, std::vector<int> lineNumbers);

// The whole file's line behind each line of the entry point's extracted text.
std::vector<int> FileLineNumbers(const EntryPoint& entry);

// Runs the conversion; returns the process exit code.
int RunConvertCommand(const ConvertSettings& settings);

} // namespace scrivane::cli
