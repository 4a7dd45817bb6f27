/*
 * Keeps a growing map of taken slots and hands out runs by first fit. AllocateRun chooses a start
 * and leaves the marking, growth and limit check to ReserveRun, which also serves callers that fix
 * the start themselves.
 */
#include "LocalFree.h"

#include "EngineErrors.h"

namespace scrivane {

TLocalFree::TLocalFree() {
    // Slots 32 and 33 are taken from the start, so packed runs go around them.
    SetSlotCount(34);
    slots_[32] = true;
    slots_[33] = true;
}

void TLocalFree::SetSlotCount(std::int64_t n) {
    slots_.resize(static_cast<std::size_t>(n), false);
}

bool TLocalFree::IsRunFree(std::int64_t start, std::int64_t n) const {
    for (std::int64_t i = start; i < start + n; ++i) {
        if (slots_[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return true;
}

void TLocalFree::ReserveRun(std::int64_t start, std::int64_t n, std::string_view variable,
                            const EngineText& tx) {
    // A size of zero or less takes no slots, but its start is still checked.
    if (start < 0 || start + (n > 0 ? n : 0) > kMaxSlots) {
        throw EConvertError(SlotLimitMessage(variable, tx));
    }
    if (start + n > SlotCount()) {
        SetSlotCount(start + n);
    }
    for (std::int64_t i = start; i < start + n; ++i) {
        slots_[static_cast<std::size_t>(i)] = true;
    }
}

std::int32_t TLocalFree::AllocateRun(std::int64_t n, std::string_view variable,
                                     const EngineText& tx) {
    const std::int64_t count = SlotCount();
    // Without a fitting gap the run starts at the end of the map. If 0..29 are taken and n is 4,
    // slots 30 and 31 are too few, so the result is 34.
    std::int64_t found = count;
    if (n <= 0) {
        found = 0;
    } else if (count - n >= 0) {
        // A length not seen before starts its search at 0.
        std::int64_t& from = searchFrom_[n];
        std::int64_t run = 0;
        for (std::int64_t s = from; s < count; ++s) {
            run = slots_[static_cast<std::size_t>(s)] ? 0 : run + 1;
            if (run == n) {
                found = s - n + 1;
                break;
            }
        }
        from = found;
    }
    ReserveRun(found, n, variable, tx);
    return static_cast<std::int32_t>(found);
}

} // namespace scrivane
