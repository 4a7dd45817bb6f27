// Runs the built scrivane-cli as a child process with the given arguments and standard input,
// and collects its exit code and both output streams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scrivane::test {

struct CliResult {
    int exitCode; // 128 + the signal number when the process was killed
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, std::string_view input = {});

// A fresh directory for one test's files, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }
    // Writes `bytes` to a file of that name in the directory and returns its path.
    [[nodiscard]] std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);

} // namespace scrivane::test
