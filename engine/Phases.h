// The four phases of a conversion run, in the order the run calls them.
#pragma once

#include "ConversionState.h"
#include "PaddedText.h"

#include <memory>
#include <string>

namespace scrivane {

// Phase 1: walks the tokens of `sourceText` and collects variables and declared arrays.
void ScanDeclarationsAndVariables(RunContext& run,
                                  const std::shared_ptr<const PaddedText>& sourceText);

// Phase 2: timers, status texts, the thread type, and the lines whose opcode the output
// substitutes.
void ScanTimers(RunContext& run);

// Phase 3: local numbers, global slots and the information tables.
void FillVariableTables(RunContext& run);

// Phase 4: header and constant block, then every line substituted and rewritten.
void WriteHeaderAndConstants(RunContext& run);
void WriteLines(RunContext& run);

// The decimal number before the first "@" of a local's name; EConvertError when it is not a
// valid 32-bit whole number.
std::int32_t LocalNumberOf(std::string_view name);

// The global's constant name: "$" (or the "$" after a type letter) becomes "_".
std::string ConstantNameOf(std::string_view global);

// "$" and the following letters, digits and "_" from the first "$" at or after 1-based
// `position`; empty when the line has no "$" there.
std::string_view ExtractDollarName(std::string_view line, std::size_t position);

} // namespace scrivane
