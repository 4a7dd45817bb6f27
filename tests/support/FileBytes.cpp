/*
 * Copies whole files through binary streams, so that line ends and zero bytes pass unchanged; a
 * file that cannot be opened reads as an empty string.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>

namespace scrivane::test {

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace scrivane::test
