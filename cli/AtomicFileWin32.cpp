// AtomicFileCalls.h and WrittenInPlace on Windows: the temporary file is replaced by MoveFileEx,
// which waits until the move is on disk. Windows has no links worth following here and no inherited
// /dev paths; a device (NUL, CON) or a folder is written in place as on POSIX.
#include "AtomicFile.h"
#include "AtomicFileCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <sys/stat.h>
#include <vector>
#include <windows.h>

namespace scrivane::cli {
namespace {

// The errno closest to why MoveFileEx failed.
int MoveError(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    default:
        return EIO;
    }
}

} // namespace

bool WrittenInPlace(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

namespace file_calls {

std::string ReplacedFile(const std::string& path) {
    return path;
}

int OpenForAppending(const std::string& path) {
    return ::_open(path.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY | _O_NOINHERIT);
}

int CreateTemporaryBeside(const std::string& target, std::string& name) {
    std::string pattern = target + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::_mktemp_s(buffer.data(), buffer.size()) != 0) {
        return -1;
    }
    const int fd = ::_open(buffer.data(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                           _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
        name = buffer.data();
    }
    return fd;
}

// A new file's permissions follow from the folder's; there are no mode bits to copy.
int TakePermissions(int /*fd*/, const std::string& /*target*/) {
    return 0;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1U << 30));
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written < 0) {
            return -1;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void StartWriteBack(int /*fd*/, std::int64_t /*offset*/, std::size_t /*size*/) {}

int Truncate(int fd) {
    return ::_chsize_s(fd, 0) == 0 && ::_lseeki64(fd, 0, SEEK_SET) == 0 ? 0 : -1;
}

int Replace(const std::string& temporary, const std::string& target) {
    if (::MoveFileExA(temporary.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return 0;
    }
    errno = MoveError(::GetLastError());
    return -1;
}

} // namespace file_calls
} // namespace scrivane::cli
