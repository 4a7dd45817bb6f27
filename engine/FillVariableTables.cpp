// Phase 3: locals keep their numbers or are packed from slot 0; every other global then gets
// a free run of slots; the information tables show the outcome, and the report names every
// variable beyond the slots a CLEO script may use.
#include "EngineErrors.h"
#include "Phases.h"
#include "SlotBudget.h"
#include "SlotHolders.h"
#include "VariableSlots.h"

namespace scrivane {
namespace {

// A local written plainly as decimal digits and "@" (never with a type letter), with the
// number being the canonical decimal form (so "05@" is not "5@").
bool IsPlainLocalName(std::string_view name, std::int64_t number) {
    return name == std::to_string(number) + "@";
}

void BuildLocalArrays(RunContext& run) {
    std::vector<std::pair<std::int64_t, std::int64_t>> plain;
    for (const auto& entry : run.state.LocalVars) {
        if (entry.name.size() >= 2 && entry.name.back() == '@') {
            const std::string_view digits(entry.name.data(), entry.name.size() - 1);
            if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                try {
                    const std::int64_t m = StrToInt(digits);
                    if (IsPlainLocalName(entry.name, m)) {
                        plain.emplace_back(m, entry.value);
                    }
                } catch (const EConvertError&) {
                    // Too large to be a slot number: such a name never matches "m@".
                }
            }
        }
    }
    run.state.Arrays.Build(std::move(plain));
}

void NumberLocals(RunContext& run) {
    ConversionState& st = run.state;
    st.LocalNumbers.assign(st.LocalVars.size(), 0);
    std::vector<VariableRow> rows;
    rows.reserve(st.LocalVars.size());
    for (std::size_t i = 0; i < st.LocalVars.size(); ++i) {
        const auto& [name, size] = st.LocalVars[i];
        rows.push_back(VariableRow{name, size, 0});
        const std::int32_t number = LocalNumberOf(name);
        if (!run.options.closeGaps) {
            st.SlotMap.ReserveRun(number, size, name, run.tx);
        } else if (st.Arrays.Find(number).found) {
            continue;
        } else if (name == "32@" || name == "33@") {
            st.LocalNumbers[i] = number;
        } else {
            st.LocalNumbers[i] = st.SlotMap.AllocateRun(size, name, run.tx);
        }
    }
    run.host.ShowLocals(rows);
}

void PlaceGlobals(RunContext& run) {
    ConversionState& st = run.state;
    st.GlobalSlots.assign(st.GlobalVars.size(), 0);
    std::vector<VariableRow> rows;
    rows.reserve(st.GlobalVars.size());
    for (std::size_t i = 0; i < st.GlobalVars.size(); ++i) {
        const auto& [name, size] = st.GlobalVars[i];
        std::int32_t slot = 0;
        if (!st.TimerMap.Contains(name) && !st.StatusTextMap.Contains(name)) {
            slot = st.SlotMap.AllocateRun(size, name, run.tx);
        }
        st.GlobalSlots[i] = slot;
        rows.push_back(VariableRow{name, size, slot});
    }
    run.host.ShowGlobals(rows);
}

} // namespace

void FillVariableTables(RunContext& run) {
    BuildLocalArrays(run);
    NumberLocals(run);
    PlaceGlobals(run);
    run.host.ShowSlots(run.state.SlotMap.Slots());
    run.host.ShowSlotHolders(SlotHoldersOf(run), SlotBudgetOf(run));
    ReportSlotBudget(run);
}

} // namespace scrivane
