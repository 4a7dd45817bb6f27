// The options several verbs declare alike, and the run's options they make.
#pragma once

#include "ConversionRun.h"
#include "WholeSource.h"

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace scrivane::cli {

// An option whose value must be one of `choices`; the help shows its default.
void AddChoice(CLI::App& command, const std::string& name, std::string& value,
               const std::string& help, std::vector<std::string> choices);

// --keywords and --custom-variables, the builder's two files.
void AddBuilderFileOptions(CLI::App& command, std::string& keywords, std::string& customVariables);

// --type, helped by `typeHelp`, and --close-gaps.
void AddRunOptions(CLI::App& command, std::string& type, bool& closeGaps,
                   const std::string& typeHelp);

// The run's options from --type, --close-gaps and the source's --encoding and --language.
RunOptions MakeRunOptions(const std::string& type, bool closeGaps, const SourceOptions& source);

} // namespace scrivane::cli
