// The slots a CLEO script may use: 0..31 in a thread, 0..1023 in a mission. A variable that
// phase 3 placed beyond them is an important report entry, since the script would misbehave.
#pragma once

#include "ConversionState.h"

namespace scrivane {

// Once the slot table is filled: one important entry (no line) per local, in list order, then per
// global, whose last slot lies beyond the script's slots. Left out: variables of no slots,
// the locals "32@" and "33@", a local inside an array with gaps closed (no number of its
// own), timer and status-text globals.
void ReportSlotBudget(RunContext& run);

// The slots the run's script may use: 32 for a thread, 1024 for a mission.
[[nodiscard]] int SlotBudgetOf(const RunContext& run);

} // namespace scrivane
