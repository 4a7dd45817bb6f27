// `scrivane-cli extract`: one entry point of a whole source with every line it reaches.
#pragma once

#include "WholeSource.h"

namespace CLI {
class App;
}

namespace scrivane::cli {

struct ExtractSettings {
    SourceOptions source;
    std::string entry;
    std::string output; // empty or "-": standard output
};

CLI::App* AddExtractCommand(CLI::App& app, ExtractSettings& settings);
int RunExtractCommand(const ExtractSettings& settings);

} // namespace scrivane::cli
