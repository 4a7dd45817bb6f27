// Whole files as bytes, for tests that write sources and read results back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace scrivane::test {

// The file's bytes; empty when it is missing or unreadable, as optional case files may be.
std::string ReadFileBytes(const std::filesystem::path& path);

// Creates or truncates the file.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace scrivane::test
