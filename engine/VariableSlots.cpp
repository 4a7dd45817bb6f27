/*
 * Reads first slots back from tables in the run's state, which must be filled beforehand; nothing
 * here changes them.
 */
#include "VariableSlots.h"

namespace scrivane {

std::int32_t LocalNumberOf(std::string_view name) {
    // Without an "@" the whole name is parsed; "12@s" gives 12.
    return StrToInt(name.substr(0, name.find('@')));
}

std::optional<std::int64_t> LocalFirstSlot(const RunContext& run, std::size_t i) {
    const std::int32_t number = LocalNumberOf(run.state.LocalVars[i].name);
    if (!run.options.closeGaps) {
        return number;
    }
    if (run.state.Arrays.Find(number).found) {
        return std::nullopt;
    }
    return run.state.LocalNumbers[i];
}

std::optional<std::int64_t> GlobalFirstSlot(const RunContext& run, std::size_t i) {
    const std::string& name = run.state.GlobalVars[i].name;
    if (run.state.TimerMap.Contains(name) || run.state.StatusTextMap.Contains(name)) {
        return std::nullopt;
    }
    // GlobalSlots runs parallel to GlobalVars, so one index serves both.
    return run.state.GlobalSlots[i];
}

} // namespace scrivane
