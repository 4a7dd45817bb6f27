// AtomicFile.h on Windows: the temporary file is replaced by MoveFileEx, which waits until the
// move is on disk. Windows has no links worth following here and no inherited /dev paths; a
// device (NUL, CON) or a folder is written in place as on POSIX.
#include "AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <sys/stat.h>
#include <vector>
#include <windows.h>

namespace scrivane::cli {
namespace {

std::string Failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1U << 30));
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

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

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)), target_(path_) {
    if (WrittenInPlace(path_)) {
        direct_ = true;
        fd_ = ::_open(path_.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY | _O_NOINHERIT);
        if (fd_ < 0) {
            error_ = errno;
        }
        return;
    }
    std::string pattern = target_ + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::_mktemp_s(name.data(), name.size()) != 0) {
        error_ = errno;
        return;
    }
    fd_ = ::_open(name.data(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    temporary_ = name.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::_close(fd_);
    }
    if (!temporary_.empty()) {
        ::_unlink(temporary_.c_str());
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
    written_ += static_cast<std::int64_t>(bytes.size());
}

void AtomicFileWriter::Restart() {
    if (direct_) {
        if (written_ > 0 && error_ == 0) {
            error_ = ESPIPE; // what went out cannot be taken back
        }
        return;
    }
    if (error_ == 0 && (::_chsize_s(fd_, 0) != 0 || ::_lseeki64(fd_, 0, SEEK_SET) != 0)) {
        Fail();
    }
    written_ = 0;
}

void AtomicFileWriter::Flush() {
    if (fd_ < 0) {
        return;
    }
    if (error_ == 0 && !direct_ && ::_commit(fd_) != 0) {
        Fail();
    }
    if (::_close(fd_) != 0) {
        Fail();
    }
    fd_ = -1;
}

std::string AtomicFileWriter::Commit() {
    Flush();
    if (error_ == 0 && !direct_ &&
        ::MoveFileExA(temporary_.c_str(), target_.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        error_ = MoveError(::GetLastError());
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
