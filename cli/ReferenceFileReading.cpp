/*
 * Reads a whole file in binary mode, so line ends arrive unconverted, and returns its bytes or,
 * when it cannot be opened, a failure with the path and the system's reason.
 */
#include "ReferenceFileReading.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace scrivane::cli {

ReferenceFileRead ReadReferenceFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ReferenceFileFailure{path,
                                    "Cannot open file \"" + path + "\". " + std::strerror(errno)};
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return ReferenceFileFailure{path, "Cannot read file \"" + path + "\"."};
    }
    return bytes;
}

} // namespace scrivane::cli
