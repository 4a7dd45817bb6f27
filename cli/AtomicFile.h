// Writing a file so that it holds either its old content or the whole new one, never a part:
// the bytes go to a temporary file beside it, which then replaces it by a rename. A symbolic
// link is followed and stays; a device, a pipe or an inherited stream (/dev/stdout), which
// cannot be replaced, gets the bytes appended directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane::cli {

// Such a file written in pieces. Each piece starts on its way to the disk as soon as it is
// written, so that little is left to wait for when the file is committed. The temporary file
// is removed unless committed.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    AtomicFileWriter(AtomicFileWriter&&) = delete;
    AtomicFileWriter& operator=(AtomicFileWriter&&) = delete;

    void Write(std::string_view bytes);
    // Drops everything written so far.
    void Restart();
    // Flushes the temporary file to disk; Commit does so itself when this was not called.
    void Flush();
    // Puts the temporary file in place of the target. Returns an empty text on success,
    // otherwise what went wrong first (naming the file).
    std::string Commit();

private:
    void Fail();

    std::string path_;      // as given, for messages
    std::string target_;    // the file replaced: a link's target
    std::string temporary_; // empty once there is nothing to remove
    int fd_ = -1;
    int error_ = 0; // errno of the first failure
    std::int64_t written_ = 0;
    bool direct_ = false; // a device, pipe or inherited stream, written in place
};

// True for a path that is written in place rather than replaced: an existing one that is no
// regular file (after links), such as a device, a pipe or a folder, and a descriptor the
// program inherited (/dev/stderr, /dev/fd/N), whatever stands behind it.
bool WrittenInPlace(const std::string& path);

// Returns an empty text on success, otherwise what went wrong (naming the file); the
// temporary file is removed on failure.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace scrivane::cli
