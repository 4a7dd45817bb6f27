/*
 * Lists the folders directly under a suite's case directory and keeps those whose names can serve
 * as test names. The filter drops bad names silently, so the test at the end goes over the
 * unfiltered list of both suites and fails for each name dropped.
 */
#include "CaseFolders.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace scrivane::test {

namespace fs = std::filesystem;

std::vector<std::string> CaseFolders(const fs::path& cases) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(cases)) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory iterator gives no fixed order; sorting keeps the order of cases the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

bool UsableName(const std::string& name) {
    // The parameter is unsigned char because isalnum is undefined for negative values, which bytes
    // of non-ASCII names may be.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
}

std::vector<std::string> CaseNames(const fs::path& cases) {
    std::vector<std::string> names = CaseFolders(cases);
    std::erase_if(names, [](const std::string& name) { return !UsableName(name); });
    return names;
}

namespace {

TEST(CaseFolders, AllHaveUsableNames) {
    const fs::path golden = GOLDEN_DIR;
    for (const fs::path& cases : {golden / "cases", golden / "outline" / "cases"}) {
        for (const auto& name : CaseFolders(cases)) {
            EXPECT_TRUE(UsableName(name))
                << "the case folder " << (cases / name)
                << " is skipped: rename it with letters, digits and _ only";
        }
    }
}

} // namespace
} // namespace scrivane::test
