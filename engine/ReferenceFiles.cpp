// The only file access of the engine: reading the builder's two reference files by path.
#include "ReferenceTables.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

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

std::vector<ReferenceFileFailure> LoadEachReferenceFile(ReferenceTables& tables,
                                                        const std::string& customVariablesPath,
                                                        const std::string& keywordsPath) {
    using Loader = void (ReferenceTables::*)(std::string_view);
    const std::pair<const std::string&, Loader> files[] = {
        {customVariablesPath, &ReferenceTables::LoadNamedGlobals},
        {keywordsPath, &ReferenceTables::LoadKeywords}};
    std::vector<ReferenceFileFailure> failures;
    for (const auto& [path, load] : files) {
        try {
            (tables.*load)(ReadWholeFile(path));
        } catch (const EReferenceFileError& error) {
            failures.push_back({path, error.what()});
        }
    }
    return failures;
}

} // namespace scrivane
