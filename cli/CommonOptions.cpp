/*
 * Declares the options that several verbs share and turns their parsed values into the run's
 * options. The Add functions bind each option to the caller's variable, and MakeRunOptions reads
 * those values once parsing has filled them.
 */
#include "CommonOptions.h"

#include <CLI/CLI.hpp>

namespace scrivane::cli {

void AddChoice(CLI::App& command, const std::string& name, std::string& value,
               const std::string& help, std::vector<std::string> choices) {
    // CLI11 keeps a reference to `value`, so the variable must outlive the parsing. The text it
    // holds at this moment is the default that the help shows.
    command.add_option(name, value, help)
        ->check(CLI::IsMember(std::move(choices)))
        ->capture_default_str();
}

void AddBuilderFileOptions(CLI::App& command, std::string& keywords, std::string& customVariables) {
    command
        .add_option("--keywords", keywords,
                    "The script builder's keywords.txt (default: in the working directory)")
        ->type_name("FILE")
        ->capture_default_str();
    command
        .add_option("--custom-variables", customVariables,
                    "The script builder's CustomVariables.ini (default: in the working "
                    "directory)")
        ->type_name("FILE")
        ->capture_default_str();
}

void AddRunOptions(CLI::App& command, std::string& type, bool& closeGaps,
                   const std::string& typeHelp) {
    AddChoice(command, "--type", type, typeHelp, {"auto", "thread", "mission"});
    command.add_flag("--close-gaps", closeGaps, "Renumber the local variables without gaps");
}

RunOptions MakeRunOptions(const std::string& type, bool closeGaps, const SourceOptions& source) {
    RunOptions options;
    options.autoDetect = type == "auto";
    // "auto" also ends up as Thread here; `autoDetect` is what tells it from an explicit "thread".
    options.scriptType = type == "mission" ? ScriptType::Mission : ScriptType::Thread;
    options.closeGaps = closeGaps;
    options.encoding = source.Encoding();
    options.language = source.Language();
    return options;
}

} // namespace scrivane::cli
