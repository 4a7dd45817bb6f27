// The case folders of a golden suite. A test's name takes letters, digits and underscores only;
// a folder named otherwise would stop the whole program before any case ran, so it is left out
// of the cases and the check CaseFolders.AllHaveUsableNames names it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scrivane::test {

// Every folder in `cases`, sorted.
std::vector<std::string> CaseFolders(const std::filesystem::path& cases);

// The folders whose names can be cases' names.
std::vector<std::string> CaseNames(const std::filesystem::path& cases);

[[nodiscard]] bool UsableName(const std::string& name);

} // namespace scrivane::test
