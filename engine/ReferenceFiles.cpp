// The only file access of the engine: reading the builder's two reference files by path.
#include "ReferenceTables.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace scrivane {
namespace {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw EReferenceFileError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw EReferenceFileError("Cannot read file \"" + path + "\".");
    }
    return bytes;
}

} // namespace

void LoadReferenceTables(ReferenceTables& tables, const std::string& customVariablesPath,
                         const std::string& keywordsPath) {
    tables.LoadNamedGlobals(ReadWholeFile(customVariablesPath));
    tables.LoadKeywords(ReadWholeFile(keywordsPath));
}

} // namespace scrivane
