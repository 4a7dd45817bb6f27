// Programs started by tests as a user or a script would start them: either run to the end with
// their standard streams captured, or kept running while their output is read line by line.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace scrivane::test {

struct ProcessResult {
    int exitCode = -1; // 128 + the signal number when the process was killed
    std::string out;
    std::string err;
};

// Runs `argv` (the program's path first) to its end with `input` on standard input, in
// `workDir` when one is given. Throws std::runtime_error when the program cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& argv, std::string_view input = {},
                         const std::filesystem::path& workDir = {});

// A program kept running for a test, its standard output read line by line; it is ended with
// the object.
class TChildProcess {
public:
    // Looks the program up in PATH when it has no slash; Running() is false when it cannot start.
    explicit TChildProcess(const std::vector<std::string>& argv);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    [[nodiscard]] bool Running() const { return pid_ > 0; }
    // The next line without its line end, or nullopt when none is complete within the timeout.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

} // namespace scrivane::test
