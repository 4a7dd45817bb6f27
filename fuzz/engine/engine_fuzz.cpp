// Whole conversion runs over arbitrary source bytes with small fixed builder tables, under both
// option sets. A run may end with one of its own errors; anything else (a crash, a sanitizer
// report, a hang, unbounded memory) is a fault. Each run is made twice, on one thread and split
// over two as a long source would be, and the host must receive the same both times.
#include "ConversionRun.h"
#include "EngineErrors.h"
#include "SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace scrivane;

// Answers questions from a seed and keeps a transcript of what it received.
class AnsweringHost : public ConversionHost {
public:
    explicit AnsweringHost(std::uint8_t seed) : seed_(seed) {}
    void ClearReport() override {}
    void AddReportEntry(const ReportEntry& e) override {
        transcript += std::to_string(e.level) + ' ' + std::to_string(e.line) + ' ' + e.message;
        transcript += '\n';
    }
    void SetProgress(int percent) override {
        if (percent < 0 || percent > 100) {
            __builtin_trap();
        }
        transcript += "% " + std::to_string(percent) + '\n';
    }
    void ShowLocals(const std::vector<VariableRow>&) override {}
    void ShowGlobals(const std::vector<VariableRow>&) override {}
    void ShowSlots(const std::vector<bool>& occupied) override {
        if (occupied.size() > 65536) {
            __builtin_trap();
        }
    }
    ReplaceAnswer AskReplace(const ReplaceQuestion& q) override {
        transcript += "? " + q.explanation + '\n';
        const auto choice = static_cast<ReplaceChoice>(1 + (seed_++ % 3));
        return {q.showDelete || choice != rcDelete ? choice : rcKeep, q.proposedName};
    }
    void SetResult(std::string text) override { transcript += text; }

    std::string transcript;

private:
    std::uint8_t seed_;
};

const ReferenceTables& Tables() {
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

// What a run gives its host, its error included.
std::string Transcript(const std::vector<std::string_view>& lines, const RunOptions& options,
                       std::uint8_t seed) {
    AnsweringHost host(seed);
    try {
        RunConversion(lines, options, Tables(), host);
    } catch (const EConvertError& e) {
        host.transcript += e.what();
    } catch (const EIncorrectSymbol& e) {
        host.transcript += e.what();
    }
    return host.transcript;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = SplitSourceLines(bytes);
    for (const bool closeGaps : {false, true}) {
        RunOptions options;
        options.closeGaps = closeGaps;
        options.autoDetect = !closeGaps;
        options.scriptType = closeGaps ? 1 : 0;
        options.secondThreadFromLines = static_cast<std::size_t>(-1);
        const std::uint8_t seed = size > 0 ? data[0] : 0;
        const std::string oneThread = Transcript(lines, options, seed);
        options.secondThreadFromLines = 2;
        if (Transcript(lines, options, seed) != oneThread) {
            __builtin_trap();
        }
    }
    return 0;
}
