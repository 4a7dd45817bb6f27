// The four phases of a conversion run, in the order the run calls them.
#pragma once

#include "ConversionState.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scrivane {

// Phase 1: walks the tokens of `sourceText` and collects variables and declared arrays.
// `alongside` has run when this returns normally: on a second thread meanwhile when the source
// is long, after the scan otherwise.
void ScanDeclarationsAndVariables(RunContext& run,
                                  const std::shared_ptr<const std::string>& sourceText,
                                  const std::function<void()>& alongside);

// Phase 2: timers, status texts and the thread type. The scan reads only the lines and the
// tables, so it can be made while phase 1 runs; applying it reports what it found in order and
// throws the error that ended it, if any.
struct TimerScan {
    std::vector<std::pair<std::size_t, std::uint32_t>> threadOpcodeLines;
    NameList<std::string> timerMap;
    NameList<std::string> statusTextMap;
    bool missionMarker = false;
    std::vector<ReportEntry> entries;
    std::exception_ptr error;
};
TimerScan ScanTimers(const std::vector<std::string_view>& lines, const ReferenceTables& tables,
                     TextEncoding encoding);
void ApplyTimerScan(RunContext& run, TimerScan scan);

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
