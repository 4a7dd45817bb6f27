/*
 * Runs the command-line program with fork and execv, its three standard streams redirected to
 * files in the scratch folder. The parent writes the input file first, waits for the child to end
 * and only then reads what it wrote. Files instead of pipes mean that neither side can block on a
 * full buffer.
 */
#include "CliProcess.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace scrivane::golden {
namespace {

void Redirect(const std::filesystem::path& path, int flags, int target) {
    const int fd = ::open(path.c_str(), flags, 0644);
    // _exit skips the exit handlers and stream buffers copied from the test process, which would
    // otherwise run or be flushed twice.
    if (fd < 0 || ::dup2(fd, target) < 0) {
        ::_exit(127);
    }
    ::close(fd);
}

} // namespace

std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path ScratchDir(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("scrivane_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

CliOutcome RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                  const std::filesystem::path& scratchDir, const std::string& input) {
    const auto inPath = scratchDir / "stdin";
    const auto outPath = scratchDir / "stdout";
    const auto errPath = scratchDir / "stderr";
    WriteBytes(inPath, input);

    std::vector<std::string> argv = {SCRIVANE_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // execv wants a null-terminated array of mutable pointers. They point into the strings of
    // argv, which must not change from here on.
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (auto& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        // The folder changes before the streams are opened, so a relative scratchDir would be
        // looked up inside workDir.
        if (::chdir(workDir.c_str()) != 0) {
            ::_exit(127);
        }
        Redirect(inPath, O_RDONLY, STDIN_FILENO);
        Redirect(outPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        Redirect(errPath, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    CliOutcome outcome;
    int status = 0;
    // A failed fork or a child ended by a signal leaves exitCode at -1; 127 means the child could
    // not be set up or started.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        outcome.exitCode = WEXITSTATUS(status);
    }
    outcome.standardOutput = ReadBytes(outPath);
    outcome.standardError = ReadBytes(errPath);
    return outcome;
}

} // namespace scrivane::golden
