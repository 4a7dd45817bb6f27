// Runs scrivane-cli as a child process, as a user or a script would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scrivane::golden {

struct CliOutcome {
    int exitCode = -1; // -1 when the process did not exit normally
    std::string standardOutput;
    std::string standardError;
};

// `workDir` is the child's working directory; `input` its standard input; the streams are
// captured through files in `scratchDir`.
CliOutcome RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                  const std::filesystem::path& scratchDir, const std::string& input = {});

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh, empty folder for one test.
std::filesystem::path ScratchDir(const std::string& name);

} // namespace scrivane::golden
