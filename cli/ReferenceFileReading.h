// Reading the script builder's reference files for the convert verb.
#pragma once

#include "ReferenceTables.h"

#include <string>

namespace scrivane::cli {

// The file's bytes, or a failure whose text names the file: "Cannot open file "PATH". REASON"
// when it cannot be opened, "Cannot read file "PATH"." when reading it fails.
ReferenceFileRead ReadReferenceFile(const std::string& path);

} // namespace scrivane::cli
