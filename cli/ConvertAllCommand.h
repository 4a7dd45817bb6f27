// `scrivane-cli convert-all`: every entry point of a whole script converted into a file of its
// own, each thread creation naming the started thread's file and each mission start its
// mission's name.
#pragma once

#include "WholeSource.h"

namespace CLI {
class App;
}

namespace scrivane::cli {

struct ConvertAllSettings {
    SourceOptions source;
    std::string folder;
    std::string report; // empty: convert-all.json in the folder
    std::string type = "auto";
    bool closeGaps = false;
    bool force = false;
};

CLI::App* AddConvertAllCommand(CLI::App& app, ConvertAllSettings& settings);
int RunConvertAllCommand(const ConvertAllSettings& settings);

// The file an entry point is written to: LABEL.cm for a mission, LABEL.s for a thread that
// another entry point starts (CLEO would start a .cs file by itself as well), else LABEL.cs.
std::string EntryFileName(const Outline& outline, const EntryPoint& entry);

} // namespace scrivane::cli
