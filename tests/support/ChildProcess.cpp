/*
 * Starts programs for the tests in two ways. RunProcess runs one to its end, with its three
 * standard streams tied to files, and returns the exit code with both outputs. TChildProcess keeps
 * one running, reads its standard output line by line through a pipe and ends it in the
 * destructor. Both build their argument vector with ArgumentPointers and collect the child with
 * WaitForExit.
 */
#include "ChildProcess.h"

#include "FileBytes.h"
#include "ScratchDir.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace scrivane::test {
namespace {

// The argument vector posix_spawn takes: pointers into `argv`, closed by a null pointer.
std::vector<char*> ArgumentPointers(std::vector<std::string>& argv) {
    // The pointers stay valid only while the strings in `argv` live unchanged, so callers keep
    // that vector until the spawn call has returned.
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Returns the exit code, or 128 plus the signal number if a signal ended the child, as shells do:
// SIGTERM, 15, gives 143. A wait interrupted by a signal is repeated; any other failure gives -1.
int WaitForExit(pid_t pid) {
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// The streams go through files rather than pipes, so a program that writes megabytes to both
// never waits for a reader.
ProcessResult RunProcess(const std::vector<std::string>& argv, std::string_view input,
                         const std::filesystem::path& workDir) {
    const ScratchDir streams;
    const std::string in = streams.Write("stdin", input).string();
    const std::string out = (streams.Path() / "stdout").string();
    const std::string err = (streams.Path() / "stderr").string();

    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so the streams are opened before the
    // directory changes.
    if (!workDir.empty()) {
        ::posix_spawn_file_actions_addchdir_np(&files, workDir.c_str());
    }
    // posix_spawn wants pointers to non-const characters, hence a copy of the caller's strings.
    std::vector<std::string> arguments = argv;
    const std::vector<char*> pointers = ArgumentPointers(arguments);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, pointers[0], &files, nullptr, pointers.data(), environ);
    ::posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself and does not report through errno.
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + argv.front());
    }
    const int exitCode = WaitForExit(pid);
    return {exitCode, ReadFileBytes(out), ReadFileBytes(err)};
}

TChildProcess::TChildProcess(const std::vector<std::string>& argv) {
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0) {
        return;
    }
    // The child's standard output becomes the write end first; only then are the two original
    // descriptors closed.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> arguments = argv;
    const std::vector<char*> pointers = ArgumentPointers(arguments);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        // Set only when the spawn succeeded, so the destructor never signals a process that was
        // not started.
        pid_ = pid;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent has closed its write end by now; otherwise reading would never meet the end of
    // the output after the child exits.
    output_ = pipeEnds[0];
}

TChildProcess::~TChildProcess() {
    // kill with 0 or a negative number would address whole groups of processes. The wait after it
    // collects the child, so no zombie is left.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        WaitForExit(pid_);
    }
    if (output_ >= 0) {
        ::close(output_);
    }
}

std::optional<std::string> TChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    // One deadline covers the whole call, however many pieces the line arrives in.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Lines already buffered are served first. After a read of "a\nb\nc" this call returns
        // "a", the next returns "b" without reading, and "c" waits for its line break.
        if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        // With zero milliseconds left poll still looks once, so a timeout of 0 picks up output
        // that is already there.
        if (left.count() < 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        std::array<char, 4096> chunk{};
        const ssize_t count = ::read(output_, chunk.data(), chunk.size());
        // At the end of the output a last piece without a line break stays in the buffer and is
        // not returned.
        if (count <= 0) {
            return std::nullopt;
        }
        pending_.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

} // namespace scrivane::test
