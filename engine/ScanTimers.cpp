// Phase 2: timer and status-text globals get replacements from two fixed tables; mission
// markers decide the thread type when auto-detection is on.
#include "LineOpcode.h"
#include "OpcodeSubstitution.h"
#include "Opcodes.h"
#include "Phases.h"

#include <array>

namespace scrivane {
namespace {

// "$" and the following letters, digits and "_" from the line's first "$"; empty when the line
// has none.
std::string_view ExtractDollarName(std::string_view line) {
    // The "$" is part of the result, as the replacement tables also write it: "014E:
    // start_timer_at $TIME" gives "$TIME". A "$" with no word character after it comes back as
    // "$", not as empty.
    const auto dollar = line.find('$');
    if (dollar == std::string_view::npos) {
        return {};
    }
    std::size_t end = dollar + 1;
    while (end < line.size() && IsWordChar(line[end])) {
        ++end;
    }
    return line.substr(dollar, end - dollar);
}

// Handed out in this order: the first distinct timer name gets "$6693", the second "$6704".
// Reordering the entries changes the output, and the array's length is the limit on distinct
// names.
constexpr std::array<std::string_view, 11> kTimerGlobals = {"$6693", "$6704", "$6873", "$6960",
                                                            "$7012", "$7234", "$7235", "$7301",
                                                            "$7318", "$1796", "$7422"};

constexpr std::array<std::string_view, 21> kStatusTextGlobals = {
    "$1936", "$6673", "$6681", "$6694", "$6705", "$6872", "$6874",
    "$6891", "$6892", "$6897", "$6899", "$6962", "$6963", "$6964",
    "$6988", "$7238", "$7247", "$7250", "$7302", "$7315", "$1797"};

// The two messages that differ between timers and status texts, so that Map can serve both.
struct ReplacementKind {
    MessageId tooMany;
    MessageId found;
};

constexpr ReplacementKind kTimers{MessageId::TooManyTimers, MessageId::FoundTimer};
constexpr ReplacementKind kStatusTexts{MessageId::TooManyStatusTexts, MessageId::FoundStatusText};

// Makes one pass over the source and fills the replacement maps and ThreadOpcodeLines in the run's
// state. The mission marker is kept here instead, because whether it counts depends on the
// options.
class TimerScanner {
public:
    explicit TimerScanner(RunContext& run) : run_(run), st_(run.state) {}

    void Scan() {
        for (std::size_t i = 0; i < run_.source.LineCount(); ++i) {
            ScanLine(run_.source.Line(i), i);
        }
    }

    [[nodiscard]] bool MissionMarker() const { return missionMarker_; }

private:
    void ScanLine(std::string_view line, std::size_t i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::uint32_t opcode = LineOpcodeOf(line, run_.tables, run_.tx);
        // Stored with the 0-based index, in source order, while reports use the 1-based number. No
        // thread opcode is in the grouped table, so these lines fall to Other below.
        if (IsThreadOpcode(opcode)) {
            st_.ThreadOpcodeLines.emplace_back(i, opcode);
        }
        switch (GroupOf(opcode)) {
        case OpcodeGroup::MissionMarker:
            missionMarker_ = true;
            break;
        case OpcodeGroup::Timer:
            Map(st_.TimerMap, kTimerGlobals, kTimers, line, lineNumber);
            break;
        case OpcodeGroup::StatusText:
            Map(st_.StatusTextMap, kStatusTextGlobals, kStatusTexts, line, lineNumber);
            break;
        case OpcodeGroup::Other:
            break;
        }
    }

    template <std::size_t N>
    void Map(NameList<std::string>& map, const std::array<std::string_view, N>& globals,
             const ReplacementKind& kind, std::string_view line, int lineNumber) {
        const std::string_view name = ExtractDollarName(line);
        // The map ignores letter case, so "$Time" and "$TIME" share one replacement and only the
        // first is reported.
        if (name.empty() || map.Contains(name)) {
            return;
        }
        // A name over the limit is not recorded, so each later line that uses it is reported
        // again. For timers this starts with the twelfth distinct name.
        if (map.size() >= globals.size()) {
            run_.Report(run_.tx(kind.tooMany), ReportLevel::Important, lineNumber);
            return;
        }
        // The map's size is the index of the next unused entry, so it must be read before Add:
        // with two timers mapped, the third gets globals[2], "$6873".
        const std::string_view replacement = globals[map.size()];
        map.Add(name, std::string(replacement));
        run_.Report(JoinText({run_.tx(kind.found), name, run_.tx(MessageId::WillBeReplacedBy),
                              replacement, "."}),
                    ReportLevel::Information, lineNumber);
    }

    RunContext& run_;
    ConversionState& st_;
    bool missionMarker_ = false;
};

} // namespace

void ScanTimers(RunContext& run) {
    TimerScanner scanner(run);
    scanner.Scan();
    ConversionState& st = run.state;
    // Decided only after the full scan, since a marker on the last line counts as much as one on
    // the first. With auto-detection off, markers are ignored and the chosen script type decides.
    st.IsMission = run.options.autoDetect ? scanner.MissionMarker()
                                          : run.options.scriptType == ScriptType::Mission;
    run.Report(run.tx(st.IsMission ? MessageId::ThreadTypeMission : MessageId::ThreadTypePlain),
               ReportLevel::Information, kNoLine);
}

} // namespace scrivane
