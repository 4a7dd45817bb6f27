// AtomicFileWriter's logic, the same on every platform over the calls of AtomicFileCalls.h.
#include "AtomicFile.h"

#include "AtomicFileCalls.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace scrivane::cli {
namespace {

std::string Failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path)
    : path_(std::move(path)), target_(file_calls::ReplacedFile(path_)) {
    if (WrittenInPlace(path_)) {
        // A device, a pipe or an inherited stream cannot be replaced: the bytes go straight to
        // it, after what it already holds.
        direct_ = true;
        fd_ = file_calls::OpenForAppending(path_);
        if (fd_ < 0) {
            Fail();
        }
        return;
    }
    fd_ = file_calls::CreateTemporaryBeside(target_, temporary_);
    if (fd_ < 0 || file_calls::TakePermissions(fd_, target_) != 0) {
        Fail();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        file_calls::CloseFile(fd_);
    }
    if (!temporary_.empty()) {
        file_calls::RemoveFile(temporary_.c_str());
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
    if (file_calls::WriteAll(fd_, bytes) != 0) {
        Fail();
        return;
    }
    // Only a request to start the write-back; Commit's sync still waits for all of it.
    if (!direct_) {
        file_calls::StartWriteBack(fd_, written_, bytes.size());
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
    if (error_ == 0 && file_calls::Truncate(fd_) != 0) {
        Fail();
    }
    written_ = 0;
}

void AtomicFileWriter::Flush() {
    if (fd_ < 0) {
        return;
    }
    if (error_ == 0 && !direct_ && file_calls::SyncToDisk(fd_) != 0) {
        Fail();
    }
    if (file_calls::CloseFile(fd_) != 0) {
        Fail();
    }
    fd_ = -1;
}

std::string AtomicFileWriter::Commit() {
    Flush();
    if (error_ == 0 && !direct_ && file_calls::Replace(temporary_, target_) != 0) {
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
