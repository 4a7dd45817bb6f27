// AtomicFileCalls.h and WrittenInPlace on POSIX: a symbolic link is followed and stays, a path
// through /proc is an inherited stream, and the write-back starts while the writing goes on.
#include "AtomicFile.h"
#include "AtomicFileCalls.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace scrivane::cli {
namespace {

// Reading the mask means setting it for a moment; files may be opened from two threads, so
// that is done once, under the guard of a static's initialisation.
mode_t ProcessUmask() {
    static const mode_t kMask = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    return kMask;
}

// The permissions a new file would get: an existing file keeps its own.
mode_t TargetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return info.st_mode & 07777U;
    }
    return 0666U & ~ProcessUmask();
}

// A path through /proc names a descriptor the program inherited (/dev/stderr, /dev/fd/2):
// whatever stands behind it, a file included, is the caller's stream and is not replaced.
bool NamesInheritedDescriptor(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(path, error).parent_path(), error);
    if (!error && folder.string().starts_with("/proc/")) {
        return true;
    }
    std::string hop = path;
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        std::array<char, 4096> target{};
        if (::lstat(hop.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return false;
        }
        const ssize_t length = ::readlink(hop.c_str(), target.data(), target.size() - 1);
        if (length < 0) {
            return false;
        }
        const std::string next(target.data(), static_cast<std::size_t>(length));
        if (next.starts_with("/proc/")) {
            return true;
        }
        hop = next.starts_with('/') ? next : (fs::path(hop).parent_path() / next).string();
    }
    return false;
}

} // namespace

bool WrittenInPlace(const std::string& path) {
    struct stat info {};
    return NamesInheritedDescriptor(path) ||
           (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode));
}

namespace file_calls {

std::string ReplacedFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char* const real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return path; // a dangling link: the rename replaces it
    }
    std::string resolved(real);
    std::free(real);
    return resolved;
}

int OpenForAppending(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

int CreateTemporaryBeside(const std::string& target, std::string& name) {
    std::string pattern = target + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd >= 0) {
        name = buffer.data();
    }
    return fd;
}

int TakePermissions(int fd, const std::string& target) {
    return ::fchmod(fd, TargetMode(target));
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return -1;
        }
    }
    return 0;
}

void StartWriteBack(int fd, std::int64_t offset, std::size_t size) {
    ::sync_file_range(fd, offset, static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
}

int Truncate(int fd) {
    return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 ? 0 : -1;
}

int Replace(const std::string& temporary, const std::string& target) {
    return ::rename(temporary.c_str(), target.c_str());
}

} // namespace file_calls
} // namespace scrivane::cli
