// The built scrivane-cli run as a child process, as a user or a script would run it.
#pragma once

#include "ChildProcess.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane::test {

// The program's path, for tests that start it through a shell.
const char* CliPath();

// RunProcess on scrivane-cli with these arguments.
ProcessResult RunCli(const std::vector<std::string>& args, std::string_view input = {},
                     const std::filesystem::path& workDir = {});

} // namespace scrivane::test
