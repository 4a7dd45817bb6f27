// Writing a file so that it holds either its old content or the whole new one, never a part:
// the bytes go to a temporary file beside it, which then replaces it by a rename.
#pragma once

#include <string>
#include <string_view>

namespace scrivane::cli {

// Returns an empty text on success, otherwise what went wrong (naming the file); the
// temporary file is removed on failure.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace scrivane::cli
