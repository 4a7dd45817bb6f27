// Which variable takes each slot of the slot map, for a picture of the slots.
#pragma once

#include "ConversionState.h"

#include <vector>

namespace scrivane {

// One holder per slot of run.state.SlotMap, once phase 3 has filled it (see
// ConversionHost::ShowSlotHolders for who wins a shared slot).
std::vector<SlotHolder> SlotHoldersOf(const RunContext& run);

} // namespace scrivane
