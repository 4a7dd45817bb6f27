// A program started for a test, its standard output read line by line; it is ended with the
// object.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace scrivane {

class TChildProcess {
public:
    // Looks the program up in PATH when it has no slash; Running() is false when it cannot start.
    explicit TChildProcess(const std::vector<std::string>& arguments);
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

} // namespace scrivane
