/*
 * The constructor has mkdtemp create the folder and keeps its name in path_, under which Write
 * places files and which the destructor removes with its contents.
 */
#include "ScratchDir.h"

#include "FileBytes.h"

#include <cstdlib>
#include <stdexcept>

namespace scrivane::test {

ScratchDir::ScratchDir() {
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    std::string pattern = (parent / "scrivane-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder under " + parent.string());
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& name, std::string_view bytes) const {
    std::filesystem::path path = path_ / name;
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace scrivane::test
