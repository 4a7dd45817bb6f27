/*
 * Runs a command with its standard output on a pipe and hands that output over line by line. Bytes
 * read past a line end stay in pending_ for the next ReadLine. The destructor ends the child and
 * closes the pipe.
 */
#include "ChildProcess.h"

#include <array>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace scrivane {

TChildProcess::TChildProcess(const std::vector<std::string>& arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // The spawn call wants writable strings, so it gets copies that live until it returns.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy; if this one stayed open, reading would never meet the end of the
    // output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

TChildProcess::~TChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Collects the ended child, which would otherwise stay as a zombie.
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) {
        close(output_);
    }
}

std::optional<std::string> TChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    // One deadline for the whole line, however many pieces it comes in.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        if (left.count() < 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            // An unfinished line stays in pending_ for a later call.
            return std::nullopt;
        }
        std::array<char, 4096> chunk{};
        const ssize_t count = read(output_, chunk.data(), chunk.size());
        if (count <= 0) {
            return std::nullopt;
        }
        pending_.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

} // namespace scrivane
