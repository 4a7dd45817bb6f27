// TLocalFree: which local-variable slots are taken. Slots are only ever taken, never freed,
// and the map never grows beyond kMaxSlots: a reservation or allocation that would end past
// the last slot throws EConvertError naming the variable.
#pragma once

#include "EngineText.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scrivane {

class TLocalFree {
public:
    static constexpr std::int64_t kMaxSlots = 65536;

    TLocalFree();

    [[nodiscard]] std::int32_t SlotCount() const {
        return static_cast<std::int32_t>(slots_.size());
    }
    [[nodiscard]] const std::vector<bool>& Slots() const { return slots_; }
    [[nodiscard]] bool IsRunFree(std::int64_t start, std::int64_t n) const;

    // `variable` and `tx` only name the variable in the error when the map would overflow.
    void ReserveRun(std::int64_t start, std::int64_t n, std::string_view variable,
                    const EngineText& tx);
    std::int32_t AllocateRun(std::int64_t n, std::string_view variable, const EngineText& tx);

private:
    void SetSlotCount(std::int64_t n);

    std::vector<bool> slots_;
    // For each run length, no free run of that length starts before this slot. Slots are only
    // ever taken, so the bound only rises and first-fit never rescans the full map.
    std::unordered_map<std::int64_t, std::int64_t> searchFrom_;
};

} // namespace scrivane
