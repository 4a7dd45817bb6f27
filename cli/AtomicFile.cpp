#include "AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace scrivane::cli {
namespace {

std::string Failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A symbolic link is followed, so that the file it names is replaced and the link stays.
std::string FinalPath(const std::string& path) {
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

AtomicFileWriter::AtomicFileWriter(std::string path)
    : path_(std::move(path)), target_(FinalPath(path_)) {
    if (WrittenInPlace(path_)) {
        // A device, a pipe or an inherited stream cannot be replaced: the bytes go straight to
        // it, after what it already holds.
        direct_ = true;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
        }
        return;
    }
    std::string pattern = target_ + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    temporary_ = name.data();
    if (::fchmod(fd_, TargetMode(target_)) != 0) {
        Fail();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void AtomicFileWriter::Fail() {
    if (error_ == 0) {
        error_ = errno;
    }
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (error_ != 0 || bytes.empty()) {
        return;
    }
    if (!WriteAll(fd_, bytes)) {
        Fail();
        return;
    }
    // Only a request to start the write-back; Commit's fsync still waits for all of it.
    if (!direct_) {
        ::sync_file_range(fd_, written_, static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    }
    written_ += static_cast<std::int64_t>(bytes.size());
}

void AtomicFileWriter::Restart() {
    if (direct_) {
        if (written_ > 0 && error_ == 0) {
            error_ = ESPIPE; // what went out cannot be taken back
        }
        return;
    }
    if (error_ == 0 && (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)) {
        Fail();
    }
    written_ = 0;
}

void AtomicFileWriter::Flush() {
    if (fd_ < 0) {
        return;
    }
    if (error_ == 0 && !direct_ && ::fsync(fd_) != 0) {
        Fail();
    }
    if (::close(fd_) != 0) {
        Fail();
    }
    fd_ = -1;
}

std::string AtomicFileWriter::Commit() {
    Flush();
    if (error_ == 0 && !direct_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail();
    }
    if (error_ != 0) {
        return Failure(path_, error_);
    }
    temporary_.clear();
    return {};
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    file.Write(bytes);
    return file.Commit();
}

} // namespace scrivane::cli
