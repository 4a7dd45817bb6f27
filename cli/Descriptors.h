// The descriptor calls the command line shares between POSIX and Windows: files are opened so
// that child processes do not inherit them, and on Windows in binary mode, so that their bytes
// arrive as they are on disk.
#pragma once

#include <cstddef>
#include <fcntl.h>

#ifdef _WIN32
#include <algorithm>
#include <climits>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace scrivane::cli {

#ifdef _WIN32
inline constexpr int kPrivateBinaryOpen = O_BINARY | O_NOINHERIT;

// At most INT_MAX bytes a call: the count is an int there.
inline long long ReadSome(int fd, char* data, std::size_t size) {
    return ::_read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
#else
inline constexpr int kPrivateBinaryOpen = O_CLOEXEC;

inline ssize_t ReadSome(int fd, char* data, std::size_t size) {
    return ::read(fd, data, size);
}
#endif

} // namespace scrivane::cli
