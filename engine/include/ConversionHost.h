// The conversion run's one door to the outside: options in; report entries, progress, the
// information tables, replacement questions, alerts and the result out. Each host implements
// it in its own way; the run itself shows nothing and touches no file.
//
// Texts crossing this interface are bytes in the run's encoding (RunOptions::encoding), the
// run's fixed texts included; the host decodes them for display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

enum class TextEncoding : std::uint8_t { Windows1251, Utf8 };

// The language of the run's own texts (report messages, questions, error texts): Russian, the
// program's own, or its English translation. Names taken from the source stay as written.
enum class TextLanguage : std::uint8_t { Russian, English };

// A plain thread or a mission thread.
enum class ScriptType : std::uint8_t { Thread, Mission };

struct RunOptions {
    bool autoDetect = true;                     // decide the thread type from the mission markers
    ScriptType scriptType = ScriptType::Thread; // used when autoDetect is off
    bool closeGaps = false;                     // renumber the locals without gaps
    TextEncoding encoding = TextEncoding::Windows1251;
    TextLanguage language = TextLanguage::Russian;
};

// How much a report entry matters. The numbers are part of the report: hosts write them out
// as they are.
enum class ReportLevel : std::uint8_t { Information = 0, Warning = 1, Important = 2 };

// Source lines count from 1. An entry or a question about no particular line carries kNoLine;
// a host reads any line of 0 or less as no line.
inline constexpr int kNoLine = -1;
[[nodiscard]] constexpr bool IsSourceLine(int line) {
    return line > 0;
}

struct ReportEntry {
    std::string message;
    ReportLevel level = ReportLevel::Information;
    int line = kNoLine;
};

struct VariableRow {
    std::string name; // as first written
    std::int64_t size = 0;
    std::int32_t slot = 0; // globals only: the first slot given (0 for timers and status texts)
};

// What became of a source line in the result.
enum class LineChange : std::uint8_t {
    Added,     // the header and the constant block: no source line behind it
    Unchanged, // the source line's text as it was
    Rewritten, // globals became constants or slot references, or locals got new numbers
    Replaced,  // the opcode was replaced by its CLEO variant
    Kept,      // a thread creation or mission start left as it was: answered "keep", or a
               // keep decision stored for its label
    Deleted,   // the empty line that stands for a deleted thread creation
};

// One line of the result. A substitution's outcome (Replaced, Kept, Deleted) wins over a
// rewrite of the same line's variables.
struct ResultLine {
    std::int32_t sourceLine = 0; // 1-based; 0 for an added line
    std::uint16_t opcode = 0;    // Replaced, Kept, Deleted: the source line's opcode
    LineChange change = LineChange::Added;
};

// What takes a slot of the slot map.
enum class SlotHolderKind : std::uint8_t { Free, Local, LocalArray, Global, GlobalArray, Timer };

struct SlotHolder {
    SlotHolderKind kind = SlotHolderKind::Free;
    std::string name; // as first written; "32@" or "33@" for a timer slot; empty when free
};

enum ReplaceChoice : std::uint8_t { rcReplace = 1, rcKeep = 2, rcDelete = 3 };

// Everything a host needs to put one replacement question.
struct ReplaceQuestion {
    std::string caption;
    std::string explanation; // several lines joined by CR LF
    std::string nameLabel;
    std::string proposedName;
    std::string label;          // thread creation: the label the question is about (as written)
    int line = kNoLine;         // the source line the question is about
    bool showDelete = true;     // deleting the line is one of the choices
    bool selectReplace = false; // preselect replacing; otherwise the previous choice stays
    bool isMissionStart = false;
};

struct ReplaceAnswer {
    ReplaceChoice choice = rcReplace;
    std::string name; // the script's name; read only after rcReplace
};

class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    virtual void ClearReport() = 0;
    // The run's report entries come between BeginRun and EndRun: a host may keep them from
    // view until EndRun, so that thousands of entries appear at once.
    virtual void BeginRun() {}
    virtual void EndRun() {}
    virtual void AddReportEntry(const ReportEntry& entry) = 0;
    // Called once per step of the token walk, the run's longest stretch without another call:
    // a host that can stop a run throws here (as from any other call) to end it early.
    virtual void CheckForStop() {}
    // Called only when the whole-number percentage changes, and with 100 after phase 1.
    virtual void SetProgress(int percent) = 0;
    virtual void ShowLocals(const std::vector<VariableRow>& rows) = 0;
    virtual void ShowGlobals(const std::vector<VariableRow>& rows) = 0;
    // One flag per slot from 0: true when occupied.
    virtual void ShowSlots(const std::vector<bool>& occupied) = 0;
    // Right after ShowSlots, one holder per slot of it: slots 32 and 33 are the timers'; a
    // slot that locals share with gaps kept goes to a declared array first, otherwise to the
    // first local in the table that takes it. A timer or status-text global maps to a
    // replacement global and holds no slot. `budget`: the slots the script may use, 0 to
    // budget - 1 (32 for a thread, 1024 for a mission). Handed over, as the line map is.
    virtual void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) = 0;
    // Puts the question to the user (or answers it as the host was told to) and returns the
    // choice; the run waits for it.
    virtual ReplaceAnswer AskReplace(const ReplaceQuestion& question) = 0;
    // A mission started inside a mission: the host draws attention to the report and warns
    // the user, apart from the report entry that says why.
    virtual void StartReportAlert() {}
    virtual void WarningBeep() {}
    // Once after the last line is written and before the clean-up hands over the result: one
    // entry per result line, in order (not called when the run stops on an error). Handed over,
    // not copied: the run needs it no more, and a host that keeps it keeps the run's own.
    virtual void ShowLineMap(std::vector<ResultLine> lines) = 0;
    // A host that has no use for the line map answers false: the run then neither keeps it
    // (an entry per line, megabytes for a long source) nor calls ShowLineMap.
    [[nodiscard]] virtual bool TakesLineMap() const { return true; }
    // The clean-up's last act: the text built so far (handed over, not copied: a result can be
    // as large as the source).
    virtual void SetResult(std::string resultText) = 0;
    // A host that writes the result out as it is made answers a piece size: the run then hands
    // over the text in order, a piece at a time, as soon as it holds that many bytes or more,
    // and SetResult receives only the rest. Zero, the default, means all of it in SetResult.
    [[nodiscard]] virtual std::size_t ResultPieceSize() const { return 0; }
    virtual void AddResultPiece(std::string_view /*piece*/) {}
};

} // namespace scrivane
