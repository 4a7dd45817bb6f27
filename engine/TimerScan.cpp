// Phase 2: timer and status-text globals get replacements from two fixed tables; mission
// markers decide the thread type when auto-detection is on.
#include "LineOpcode.h"
#include "OpcodeSubstitution.h"
#include "Phases.h"

#include <array>
#include <exception>

namespace scrivane {
namespace {

// The order matters: the first new name found gets the first entry, the second the next. The
// length of the table is also the limit on how many names can be mapped.
constexpr std::array<std::string_view, 11> kTimerGlobals = {"$6693", "$6704", "$6873", "$6960",
                                                            "$7012", "$7234", "$7235", "$7301",
                                                            "$7318", "$1796", "$7422"};

constexpr std::array<std::string_view, 21> kStatusTextGlobals = {
    "$1936", "$6673", "$6681", "$6694", "$6705", "$6872", "$6874",
    "$6891", "$6892", "$6897", "$6899", "$6962", "$6963", "$6964",
    "$6988", "$7238", "$7247", "$7250", "$7302", "$7315", "$1797"};

// `tooMany` is a whole message, while `found` is just the start of one: Map adds the name and its
// replacement.
struct ReplacementKind {
    std::string_view tooMany;
    std::string_view found;
};

constexpr ReplacementKind kTimers{"Слишком много таймеров! Замените их вруную.", "Найден таймер "};
constexpr ReplacementKind kStatusTexts{"Слишком много статус-текстов! Замените их вруную.",
                                       "Найден статус-текст "};

// Phase 2 made apart from the run, with its own fixed texts, so that a second thread can make
// it; ApplyTimerScan hands the outcome to the run.
class TimerScanner {
public:
    // The tables are kept by reference and must outlive the scanner.
    TimerScanner(const ReferenceTables& tables, TextEncoding encoding)
        : tables_(tables), tx_(encoding) {}

    void Scan(const std::vector<std::string_view>& lines, TimerScan& scan) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ScanLine(lines[i], i, scan);
        }
    }

private:
    void ScanLine(std::string_view line, std::size_t i, TimerScan& scan) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::uint32_t opcode = LineOpcodeOf(line, tables_, tx_);
        if (IsThreadOpcode(opcode)) {
            // Keeps the index from 0, unlike the reports, which count from 1. Lines are scanned in
            // order, so the list is ascending; WriteLines walks it once beside its own index and
            // would miss entries that were out of order.
            scan.threadOpcodeLines.emplace_back(i, opcode);
        }
        switch (opcode) {
        case 0x0070:
        case 0x00D8:
            // One marker anywhere in the source is enough, since nothing in the scan clears the
            // flag.
            scan.missionMarker = true;
            break;
        case 0x014E:
        case 0x014F:
        case 0x03C3:
        case 0x0890:
            Map(scan.timerMap, kTimerGlobals, kTimers, line, lineNumber, scan);
            break;
        case 0x0151:
        case 0x03C4:
        case 0x04F7:
        case 0x059C:
            Map(scan.statusTextMap, kStatusTextGlobals, kStatusTexts, line, lineNumber, scan);
            break;
        default:
            break;
        }
    }

    template <std::size_t N>
    void Map(NameList<std::string>& map, const std::array<std::string_view, N>& globals,
             const ReplacementKind& kind, std::string_view line, int lineNumber, TimerScan& scan) {
        // Takes the first "$" name on the line, wherever it stands. A name already in this map
        // keeps its replacement and makes no second report entry.
        const std::string_view name = ExtractDollarName(line, 1);
        if (name.empty() || map.Contains(name)) {
            return;
        }
        // Also keeps the index below inside the table. The name that found no room is not added,
        // so it is reported again on each later line that brings it here, and GlobalFirstSlot
        // treats it as an ordinary global unless the other map holds it.
        if (map.size() >= globals.size()) {
            scan.entries.push_back(ReportEntry{tx_(kind.tooMany), 2, lineNumber});
            return;
        }
        // Must be read before Add, which makes the map longer: with an empty map the first timer
        // gets "$6693", and reading afterwards would skip that entry.
        const std::string_view replacement = globals[map.size()];
        map.Add(name, std::string(replacement));
        scan.entries.push_back(ReportEntry{
            JoinText({tx_(kind.found), name, tx_(". Он будет заменён на "), replacement, "."}), 0,
            lineNumber});
    }

    const ReferenceTables& tables_;
    EngineText tx_;
};

} // namespace

// `position` counts from 1; 0 would wrap round to the largest index and find nothing. The result
// includes the "$" and points into `line`. A "$" with no word character after it comes back as "$"
// alone, not as empty.
std::string_view ExtractDollarName(std::string_view line, std::size_t position) {
    const auto dollar = line.find('$', position - 1);
    if (dollar == std::string_view::npos) {
        return {};
    }
    std::size_t end = dollar + 1;
    while (end < line.size() && IsWordChar(line[end])) {
        ++end;
    }
    return line.substr(dollar, end - dollar);
}

TimerScan ScanTimers(const std::vector<std::string_view>& lines, const ReferenceTables& tables,
                     TextEncoding encoding) {
    TimerScan scan;
    try {
        // `scan` is filled by reference, so what was gathered before an exception is still there
        // to return.
        TimerScanner(tables, encoding).Scan(lines, scan);
    } catch (...) {
        // Kept for the run to throw once the entries made before it are reported.
        scan.error = std::current_exception();
    }
    return scan;
}

// The entries go to the host before the error is thrown again, so the report shows what was found
// up to the failing line. The state is filled after that, so a failed scan leaves these tables and
// IsMission as they were.
void ApplyTimerScan(RunContext& run, TimerScan scan) {
    for (auto& entry : scan.entries) {
        run.host.AddReportEntry(entry);
    }
    if (scan.error) {
        std::rethrow_exception(scan.error);
    }
    ConversionState& st = run.state;
    st.ThreadOpcodeLines = std::move(scan.threadOpcodeLines);
    st.TimerMap = std::move(scan.timerMap);
    st.StatusTextMap = std::move(scan.statusTextMap);
    // With auto-detection off the markers are ignored and the chosen type decides.
    st.IsMission = run.options.autoDetect ? scan.missionMarker : run.options.scriptType == 1;
    run.Report(run.tx(st.IsMission ? "Тип потока: миссионный" : "Тип потока: обычный"), 0, -1);
}

} // namespace scrivane
