// Writing a file so that it holds either its old content or the whole new one, never a part:
// the bytes go to a temporary file beside it, which then replaces it by a rename. A symbolic
// link is followed and stays; a device or a pipe, which cannot be replaced, is written
// directly.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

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
    off_t written_ = 0;
    bool direct_ = false; // a device or pipe, written in place
};

// True for an existing path that is no regular file (after links): a device, a pipe, a
// directory. Such a target is written directly, not replaced.
bool IsSpecialFile(const std::string& path);

// Returns an empty text on success, otherwise what went wrong (naming the file); the
// temporary file is removed on failure.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace scrivane::cli
