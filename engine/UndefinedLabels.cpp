// After the token walk: every label reference whose name no line of the source defines is a
// compile error in the builder. References on DEFINE lines and thread-creation lines are left
// to the thread-creation question and the builder's own header.
#include "EngineErrors.h"
#include "LineOpcode.h"
#include "Phases.h"
#include "SourceLabels.h"

namespace scrivane {
namespace {

// A line whose command word has an opcode text that is not hexadecimal counts as no thread
// creation here: phase 2 reads every line's opcode and stops the run on it where it always has.
bool CreatesThread(const RunContext& run, std::string_view line) {
    try {
        return IsThreadCreationOpcode(LineOpcodeOf(line, run.tables, run.tx));
    } catch (const EIncorrectSymbol&) {
        return false;
    }
}

} // namespace

void ReportUndefinedLabels(RunContext& run) {
    const SourceLabels& labels = run.state.Labels;
    if (labels.references.empty()) {
        return;
    }
    NameList<bool> defined;
    for (const std::string_view name : labels.definitions) {
        if (!name.empty()) {
            defined.Add(name, true);
        }
    }
    for (const LabelReference& reference : labels.references) {
        if (defined.Contains(reference.name)) {
            continue;
        }
        const std::string_view line = run.source.Line(reference.line);
        if (IsDefineLine(line) || CreatesThread(run, line)) {
            continue;
        }
        run.Report(JoinText({run.tx(MessageId::UndefinedLabelBefore), reference.name,
                             run.tx(MessageId::UndefinedLabelAfter)}),
                   ReportLevel::Important, static_cast<int>(reference.line + 1));
    }
}

} // namespace scrivane
