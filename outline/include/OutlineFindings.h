// The outline's findings as report entries, in the run's language and encoding, with the lines
// of the whole source: what a conversion of one entry point's text cannot see by itself.
#pragma once

#include "ConversionHost.h"
#include "Outline.h"

#include <vector>

namespace scrivane {

// For the entry point: each label its lines define that another line defines too (level 1),
// each shared global (level 2: in the CLEO script it becomes a variable of its own), then each
// thread it starts (level 1: that thread needs a script of its own).
std::vector<ReportEntry> EntryFindings(const Outline& outline, const EntryPoint& entry,
                                       TextLanguage language, TextEncoding encoding);

// "Label @L is defined twice, on lines N and M: the first definition counts" (level 1, line M).
ReportEntry DuplicateFinding(const DuplicateLabel& duplicate, TextLanguage language,
                             TextEncoding encoding);

} // namespace scrivane
