// The standard streams carry bytes: on Windows they are switched out of text mode, which would
// turn every LF written into CR LF and end standard input at the first Ctrl+Z.
#pragma once

namespace scrivane::cli {

void UseBinaryStandardStreams();

} // namespace scrivane::cli
