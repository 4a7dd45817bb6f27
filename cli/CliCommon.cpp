#include "CliCommon.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace scrivane::cli {

bool ReadSource(const std::string& path, std::string& bytes) {
    if (path == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        bytes = buffer.str();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "scrivane-cli: cannot read '" << path << "': " << std::strerror(errno) << '\n';
        return false;
    }
    // A read error (a directory opens like a file, then fails to read) sets badbit.
    std::array<char, 1 << 16> chunk{};
    bytes.clear();
    // One allocation for a regular file; a stream of unknown size just grows.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        std::cerr << "scrivane-cli: cannot read '" << path << "'\n";
        return false;
    }
    return true;
}

} // namespace scrivane::cli
