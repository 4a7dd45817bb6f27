/*
 * Walks the locals and then the globals, asks for each one's first slot by list index, and reports
 * those whose last slot reaches the budget; it changes no variable or slot.
 */
#include "SlotBudget.h"

#include "VariableSlots.h"

namespace scrivane {
namespace {

class BudgetCheck {
public:
    explicit BudgetCheck(RunContext& run) : run_(run), budget_(SlotBudgetOf(run)) {}

    void Run() {
        const ConversionState& st = run_.state;
        for (std::size_t i = 0; i < st.LocalVars.size(); ++i) {
            const auto& [name, size] = st.LocalVars[i];
            if (size > 0 && name != "32@" && name != "33@") {
                Check(name, LocalFirstSlot(run_, i), size);
            }
        }
        for (std::size_t i = 0; i < st.GlobalVars.size(); ++i) {
            const auto& [name, size] = st.GlobalVars[i];
            if (size > 0) {
                Check(name, GlobalFirstSlot(run_, i), size);
            }
        }
    }

private:
    // A variable without a first slot is passed over silently. The last slot is inclusive: with 32
    // slots, size 2 at slot 30 ends at 31 and fits, while size 4 ends at 33 and is reported.
    void Check(std::string_view name, std::optional<std::int64_t> first, std::int64_t size) {
        if (!first) {
            return;
        }
        const std::int64_t last = *first + size - 1;
        if (last >= budget_) {
            run_.Report(SlotBudgetMessage(name, *first, last, run_.state.IsMission, run_.tx),
                        ReportLevel::Important, kNoLine);
        }
    }

    RunContext& run_;
    std::int64_t budget_;
};

} // namespace

int SlotBudgetOf(const RunContext& run) {
    return run.state.IsMission ? kMissionSlotBudget : kThreadSlotBudget;
}

void ReportSlotBudget(RunContext& run) {
    BudgetCheck(run).Run();
}

} // namespace scrivane
