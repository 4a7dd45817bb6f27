#include "CliCommon.h"

#include <cerrno>
#include <cstring>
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
    // A directory opens like a file; its first read then throws from inside the stream buffer.
    try {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        bytes = std::move(buffer).str();
    } catch (const std::ios_base::failure&) {
        std::cerr << "scrivane-cli: cannot read '" << path << "': " << std::strerror(errno) << '\n';
        return false;
    }
    if (in.bad()) {
        std::cerr << "scrivane-cli: cannot read '" << path << "'\n";
        return false;
    }
    return true;
}

} // namespace scrivane::cli
