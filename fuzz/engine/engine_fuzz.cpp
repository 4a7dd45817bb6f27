// Whole conversion runs over arbitrary source bytes with small fixed builder tables, under both
// option sets. A run may end with one of its own errors; anything else (a crash, a sanitizer
// report, a hang, unbounded memory) is a fault.
#include "ConversionRun.h"
#include "EngineErrors.h"
#include "SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace scrivane;

// Stands in for the user interface during a run: output is dropped, except that progress and the
// slot table are checked for range. A failed check traps instead of throwing, so the catch clauses
// around RunConversion cannot swallow it.
class AnsweringHost : public ConversionHost {
public:
    explicit AnsweringHost(std::uint8_t seed) : seed_(seed) {}
    void ClearReport() override {}
    void AddReportEntry(const ReportEntry&) override {}
    void SetProgress(int percent) override {
        if (percent < 0 || percent > 100) {
            __builtin_trap();
        }
    }
    void ShowLocals(const std::vector<VariableRow>&) override {}
    void ShowGlobals(const std::vector<VariableRow>&) override {}
    void ShowSlots(const std::vector<bool>& occupied) override {
        if (occupied.size() > 65536) {
            __builtin_trap();
        }
    }
    ReplaceAnswer AskReplace(const ReplaceQuestion& q) override {
        // The seed steps on with each question, so one run meets different answers while the same
        // input repeats them exactly: seed 4 gives choices 2, 3, 1.
        const auto choice = static_cast<ReplaceChoice>(1 + (seed_++ % 3));
        // Deletion is answered only where the question offers it; otherwise that choice becomes
        // rcKeep.
        return {q.showDelete || choice != rcDelete ? choice : rcKeep, q.proposedName};
    }
    void ShowSlotHolders(std::vector<SlotHolder>, int) override {}
    void ShowLineMap(std::vector<ResultLine>) override {}
    void SetResult(std::string) override {}

private:
    std::uint8_t seed_;
};

const ReferenceTables& Tables() {
    // Built on the first call and shared by every later input, so parsing is paid for once.
    static const ReferenceTables tables = [] {
        ReferenceTables t;
        t.LoadNamedGlobals("1=ONMISSION\n2=PLAYER_CHAR\n");
        t.LoadKeywords(
            "0001=wait\n004F=create_thread\n00D7=create_thread_wb\n0417=start_mission\n"
            "014E=start_timer\n0151=remove_status_text\n00D8=mission\n004E=end_thread\n");
        return t;
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The views point into `data`, which outlives both passes.
    const std::vector<std::string_view> lines = SplitSourceLines(bytes);
    for (const bool closeGaps : {false, true}) {
        RunOptions options;
        options.closeGaps = closeGaps;
        options.autoDetect = !closeGaps;
        options.scriptType = closeGaps ? ScriptType::Mission : ScriptType::Thread;
        options.language = closeGaps ? TextLanguage::English : TextLanguage::Russian;
        // A new host per pass starts both option sets from the same seed; the size test keeps an
        // empty input from being read.
        AnsweringHost host(size > 0 ? data[0] : 0);
        try {
            RunConversion(lines, options, Tables(), host);
        } catch (const EConvertError&) {
        } catch (const EIncorrectSymbol&) {
        }
    }
    return 0;
}
