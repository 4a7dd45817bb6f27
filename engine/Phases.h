// The four phases of a conversion run, in the order the run calls them.
#pragma once

#include "ConversionState.h"
#include "PaddedText.h"

#include <memory>
#include <string>

namespace scrivane {

// Phase 1: walks the tokens of `sourceText` and collects variables, declared arrays and labels.
void ScanDeclarationsAndVariables(RunContext& run,
                                  const std::shared_ptr<const PaddedText>& sourceText);

// After phase 1: a finding for each label reference that no line of the source defines.
void ReportUndefinedLabels(RunContext& run);

// Phase 2: timers, status texts, the thread type, and the lines whose opcode the output
// substitutes.
void ScanTimers(RunContext& run);

// Phase 3: local numbers, global slots and the information tables.
void FillVariableTables(RunContext& run);

// Phase 4: header and constant block, then every line substituted and rewritten.
void WriteHeaderAndConstants(RunContext& run);
void WriteLines(RunContext& run);

} // namespace scrivane
