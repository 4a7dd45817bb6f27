/*
 * Starts the command-line program with its three standard streams bound to files in a temporary
 * directory, waits for it to end and reads the output files back. With files in place of pipes,
 * neither side can block on a full buffer. The input has to be written before the start and the
 * outputs read after the wait; the directory's owner deletes it on return and also when the start
 * fails.
 */
#include "CliRun.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace scrivane::test {

ScratchDir::ScratchDir() {
    // mkdtemp replaces the six X characters in place, so afterwards this string is the real path.
    std::string pattern = testing::TempDir() + "scrivane-cli-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory under " + testing::TempDir());
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Write(const std::string& name, std::string_view bytes) const {
    const std::string path = path_ + "/" + name;
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CliResult RunCli(const std::vector<std::string>& args, std::string_view input) {
    const ScratchDir scratch;
    const std::string in = scratch.Write("stdin", input);
    const std::string out = scratch.Path() + "/stdout";
    const std::string err = scratch.Path() + "/stderr";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv = {SCRIVANE_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    // Pointers are taken only once argv is complete, since growing it could move the strings.
    for (auto& arg : argv) {
        argp.push_back(arg.data());
    }
    argp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot start ") + SCRIVANE_CLI);
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // A process killed by signal 9 gives 137.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {code, ReadFileBytes(out), ReadFileBytes(err)};
}

} // namespace scrivane::test
