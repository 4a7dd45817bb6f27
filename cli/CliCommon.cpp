#include "CliCommon.h"

#include "AtomicFile.h"
#include "Descriptors.h"
#include "MappedSource.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <utility>

namespace scrivane::cli {
namespace {

// Reads to the end straight into `bytes`. A regular file is mapped; where it cannot be, its
// size is still known beforehand, so its bytes land in one allocation with one read (the byte
// to spare lets the next read see the end); anything else grows as it comes. A directory opens
// like a file, then fails to read.
bool ReadAll(int fd, PaddedText& bytes) {
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular) {
        if (auto mapped = MapSource(fd, static_cast<std::size_t>(info.st_size))) {
            bytes = std::move(*mapped);
            return true;
        }
    }
    bytes.Resize(regular ? static_cast<std::size_t>(info.st_size) + 1 : std::size_t{1} << 16);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.Resize(bytes.size() * 2);
        }
        const auto got = ReadSome(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            bytes.Resize(used);
            return got == 0;
        }
        used += static_cast<std::size_t>(got);
    }
}

} // namespace

void PrintError(const std::string& text) {
    std::cerr << "scrivane-cli: " << text << '\n';
}

bool ReadSource(const std::string& path, PaddedText& bytes) {
    if (path == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        bytes = PaddedText(std::move(buffer).str());
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | kPrivateBinaryOpen);
    if (fd < 0) {
        PrintError("cannot read '" + path + "': " + std::strerror(errno));
        return false;
    }
    const bool read = ReadAll(fd, bytes);
    ::close(fd);
    if (!read) {
        PrintError("cannot read '" + path + "'");
        return false;
    }
    return true;
}

bool ToStandardOutput(const std::string& path) {
    return path.empty() || path == "-";
}

bool WriteOutput(const std::string& path, const std::string& bytes) {
    if (ToStandardOutput(path)) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) {
            PrintError("cannot write to standard output");
            return false;
        }
        return true;
    }
    const std::string failure = WriteFileAtomically(path, bytes);
    if (!failure.empty()) {
        PrintError(failure);
        return false;
    }
    return true;
}

} // namespace scrivane::cli
