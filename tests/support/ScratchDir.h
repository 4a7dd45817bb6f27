// A fresh folder of its own for one test's files, removed with the object. Each gets a unique
// name, so builds and tests running side by side never share one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace scrivane::test {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    // Writes `bytes` to a file of that name in the folder and returns its path.
    [[nodiscard]] std::filesystem::path Write(const std::string& name,
                                              std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace scrivane::test
