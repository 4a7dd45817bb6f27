// The system calls under AtomicFileWriter: AtomicFile.cpp holds the writer's logic once, over
// these; AtomicFilePosix.cpp and AtomicFileWin32.cpp define them for their platform. Each one
// returns 0 (or a descriptor) on success and -1 with errno set on failure, as POSIX calls do.
#pragma once

#include "Descriptors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane::cli::file_calls {

// The file that writing `path` replaces: a symbolic link's target, so that the link stays.
std::string ReplacedFile(const std::string& path);
// Opens an existing file, device or stream for writing after what it holds.
int OpenForAppending(const std::string& path);
// Creates a new file beside `target`, named after it, and sets `name`.
int CreateTemporaryBeside(const std::string& target, std::string& name);
// Gives the new file the permissions `target` has, or those a new file would get.
int TakePermissions(int fd, const std::string& target);
int WriteAll(int fd, std::string_view bytes);
// Asks for the bytes from `offset` on to start on their way to the disk, without waiting; a
// platform without such a call does nothing.
void StartWriteBack(int fd, std::int64_t offset, std::size_t size);
// Empties the file and goes back to its start.
int Truncate(int fd);
// Puts `temporary` in place of `target`.
int Replace(const std::string& temporary, const std::string& target);

// The calls that differ only in their names.
#ifdef _WIN32
inline constexpr auto* SyncToDisk = &::_commit;
inline constexpr auto* CloseFile = &::_close;
inline constexpr auto* RemoveFile = &::_unlink;
#else
inline constexpr auto* SyncToDisk = &::fsync;
inline constexpr auto* CloseFile = &::close;
inline constexpr auto* RemoveFile = &::unlink;
#endif

} // namespace scrivane::cli::file_calls
