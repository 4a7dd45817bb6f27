// `scrivane-cli threads`: the entry points of a whole source, as a table or as JSON.
#pragma once

#include "WholeSource.h"

#include <iosfwd>

namespace CLI {
class App;
}

namespace scrivane::cli {

struct ThreadsSettings {
    SourceOptions source;
    bool json = false;
};

CLI::App* AddThreadsCommand(CLI::App& app, ThreadsSettings& settings);
int RunThreadsCommand(const ThreadsSettings& settings);

// The outline as a JSON array, one entry point a line.
void PrintOutlineJson(const Outline& outline, TextEncoding encoding, std::ostream& out);

// "main", "thread", "mission" or "script".
const char* EntryKindName(EntryKind kind);

} // namespace scrivane::cli
