// The two forms of the run's report on the command line: JSON lines for programs and plain
// lines for people. Messages are decoded from the run's encoding to UTF-8.
#pragma once

#include "ConversionHost.h"

#include <string>
#include <vector>

namespace scrivane::cli {

// One object per entry and line: {"level":0,"line":12,"message":"..."}, "line":null when the
// entry names no line (0 or less).
std::string FormatJsonReport(const std::vector<ReportEntry>& entries, TextEncoding encoding);

// One line per entry: "info: message", "warning, line 12: message", "important: message".
std::string FormatReadableReport(const std::vector<ReportEntry>& entries, TextEncoding encoding);

} // namespace scrivane::cli
