// A source file mapped into memory rather than read: its pages come straight from the file
// cache, with no copy and no fresh memory to clear. The text is followed by the zero bytes the
// lexer reads past it (PaddedText::kTail).
//
// The mapping shows the file as it is on disk while the run goes on: a file changed meanwhile
// changes under the run, and one cut short meanwhile ends the program (SIGBUS), as with any
// mapped file. The file's last part page is read into private memory instead, so the NUL after
// the text stays whatever happens to the file.
#pragma once

#include "PaddedText.h"

#include <cstddef>
#include <optional>

namespace scrivane::cli {

// The `size` bytes of the regular file open at `fd`. Nothing when the file cannot be mapped
// or no longer holds `size` bytes, and always on Windows: the caller then reads it.
std::optional<PaddedText> MapSource(int fd, std::size_t size);

} // namespace scrivane::cli
