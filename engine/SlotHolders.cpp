/*
 * Builds a list with one holder per slot by letting variables claim their slot ranges in turn. A
 * slot goes to whoever claims it first, so the order of the claims decides who is shown: timers,
 * local arrays, other locals, then globals. The run is only read, and variables without a first
 * slot claim nothing.
 */
#include "SlotHolders.h"

#include "VariableSlots.h"

#include <algorithm>
#include <utility>

namespace scrivane {
namespace {

// The flags can be shorter than the variable list, because they grow only when an array is
// registered; an index past their end means no array.
bool Flagged(const std::vector<bool>& flags, std::size_t i) {
    return i < flags.size() && flags[i];
}

class SlotPicture {
public:
    explicit SlotPicture(const RunContext& run)
        : run_(run), holders_(static_cast<std::size_t>(run.state.SlotMap.SlotCount())) {}

    // Callable only on a temporary or moved object, since it gives the finished list away.
    std::vector<SlotHolder> Take() && {
        Claim(32, 1, SlotHolderKind::Timer, "32@");
        Claim(33, 1, SlotHolderKind::Timer, "33@");
        // Arrays first: with gaps kept, a local written inside an array shares its slots.
        Locals(true);
        Locals(false);
        Globals();
        return std::move(holders_);
    }

private:
    void Locals(bool arrays) {
        const ConversionState& st = run_.state;
        for (std::size_t i = 0; i < st.LocalVars.size(); ++i) {
            if (Flagged(st.LocalArrayFlags, i) != arrays) {
                continue;
            }
            if (const auto first = LocalFirstSlot(run_, i)) {
                Claim(*first, st.LocalVars[i].value,
                      arrays ? SlotHolderKind::LocalArray : SlotHolderKind::Local,
                      st.LocalVars[i].name);
            }
        }
    }

    void Globals() {
        const ConversionState& st = run_.state;
        for (std::size_t i = 0; i < st.GlobalVars.size(); ++i) {
            if (const auto first = GlobalFirstSlot(run_, i)) {
                Claim(*first, st.GlobalVars[i].value,
                      Flagged(st.GlobalArrayFlags, i) ? SlotHolderKind::GlobalArray
                                                      : SlotHolderKind::Global,
                      st.GlobalVars[i].name);
            }
        }
    }

    // The free slots among `size` slots from `first` go to the named holder.
    void Claim(std::int64_t first, std::int64_t size, SlotHolderKind kind, std::string_view name) {
        // Clipped to the slot map: with 40 slots, a claim of 4 from slot 38 takes just 38 and 39,
        // and one starting past the end takes none.
        const auto end = std::min(first + size, static_cast<std::int64_t>(holders_.size()));
        for (std::int64_t s = first; s < end; ++s) {
            SlotHolder& holder = holders_[static_cast<std::size_t>(s)];
            // An array holding slots 5 to 7 keeps slot 6 when a plain local claims it afterwards.
            if (holder.kind == SlotHolderKind::Free) {
                holder = SlotHolder{kind, std::string(name)};
            }
        }
    }

    const RunContext& run_;
    std::vector<SlotHolder> holders_;
};

} // namespace

std::vector<SlotHolder> SlotHoldersOf(const RunContext& run) {
    return SlotPicture(run).Take();
}

} // namespace scrivane
