// The two forms of the run's report on the command line: JSON lines for programs and plain
// lines for people. Messages are decoded from the run's encoding to UTF-8. Each entry is
// formatted as the run makes it, into the one buffer that is written out at the end.
#pragma once

#include "ConversionHost.h"

#include <string>

namespace scrivane::cli {

using ReportLineFormat = void (*)(std::string& out, const ReportEntry& entry,
                                  TextEncoding encoding);

// One object per entry and line: {"level":0,"line":12,"message":"..."}, "line":null when the
// entry names no line (0 or less). Written by hand: nlohmann::json gives the same bytes, but at
// ten times the cost, a quarter of a long run's time (bench/report_bench.cpp).
void AppendJsonReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding);

// One line per entry: "info: message", "warning, line 12: message", "important: message".
void AppendReadableReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding);

} // namespace scrivane::cli
