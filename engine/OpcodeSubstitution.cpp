/*
 * Rewrites one source line per call: a switch on the opcode writes the fixed thread end, hands
 * thread creation or mission start to its own routine, or leaves the line alone. Thread creation
 * first looks in run.state.ThreadNames under the label's key and asks the host only when nothing
 * usable is stored; the answer is stored for later lines with that label. A mission start stores
 * nothing, so outside a mission each one asks. state.IsMission must be settled before the first
 * call, since thread end and mission start branch on it.
 */
#include "OpcodeSubstitution.h"

#include "LineOpcode.h"
#include "Opcodes.h"

namespace scrivane {
namespace {

// The first occurrence of `needle` in `text` without regard to case.
std::size_t FindText(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size()) {
        return std::string_view::npos;
    }
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        if (SameText(text.substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Removes the label with the "@" before it; nothing when it stands at the very start.
void RemoveLabel(std::string& copy, std::string_view label) {
    if (label.empty()) {
        return;
    }
    const auto at = copy.find(label);
    if (at != std::string::npos && at > 0) {
        copy.erase(at - 1, label.size() + 1);
    }
}

// string::erase throws when the position lies past the end, and earlier removals may have
// shortened the text that far. A count that runs past the end is cut there.
void Erase(std::string& text, std::size_t pos, std::size_t count) {
    if (pos < text.size()) {
        text.erase(pos, count);
    }
}

// Adds no blank between name and rest; it relies on those StripOpcodeAndLabel leaves. Name
// "LOOP.cs" and rest " 5" give 0A92: create_custom_thread "LOOP.cs" 5.
std::string CustomThreadLine(std::string_view name, std::string_view rest) {
    std::string line = "0A92: create_custom_thread \"";
    line += name;
    line += '"';
    line += rest;
    return line;
}

// Three lines: what was found on which source line, the line itself, and why it is asked.
std::string QuestionExplanation(const RunContext& run, MessageId found, int n,
                                std::string_view line, MessageId why) {
    return JoinText({run.tx(found), std::to_string(n), "):\r\n", line, "\r\n", run.tx(why)});
}

// CLEO starts every .cs file of its folder when the game starts, so a thread that the script
// starts under such a name also runs on its own.
void ReportCsScript(RunContext& run, std::string_view name, int n) {
    // The length test comes first because size() - 3 would wrap around for a shorter name and
    // substr would throw.
    if (name.size() >= 3 && SameText(name.substr(name.size() - 3), ".cs")) {
        run.Report(
            JoinText({run.tx(MessageId::CsScriptBefore), name, run.tx(MessageId::CsScriptAfter)}),
            ReportLevel::Warning, n);
    }
}

LineChange SubstituteThreadCreation(RunContext& run, std::string& line, int n) {
    run.Report(run.tx(MessageId::FoundOpcode) + line, ReportLevel::Information, kNoLine);
    const std::string label(LabelNameOf(line));
    const std::string key = UpperKey(label);
    ThreadDecisions& names = run.state.ThreadNames;

    // An empty stored name means the label was asked about but not replaced, so the lookup falls
    // through to the stored decision.
    if (const auto it = names.storedName.find(key);
        it != names.storedName.end() && !it->second.empty()) {
        line = CustomThreadLine(it->second, StripOpcodeAndLabel(line, run.tables));
        run.Report(run.tx(MessageId::OpcodeReplaced), ReportLevel::Information, n);
        ReportCsScript(run, it->second, n);
        return LineChange::Replaced;
    }
    if (const auto it = names.storedDecision.find(key); it != names.storedDecision.end()) {
        if (it->second == rcKeep) {
            run.Report(run.tx(MessageId::OpcodeKept), ReportLevel::Information, n);
            return LineChange::Kept;
        }
        line.clear();
        run.Report(run.tx(MessageId::OpcodeDeleted), ReportLevel::Information, n);
        return LineChange::Deleted;
    }

    ReplaceQuestion q;
    q.showDelete = true;
    q.nameLabel = run.tx(MessageId::ScriptNameLabel);
    q.explanation = QuestionExplanation(run, MessageId::ThreadCreationFound, n, line,
                                        MessageId::ThreadCreationWhy);
    // Label LOOP gives the proposal "LOOP.cs"; accepting it unchanged also brings the warning from
    // ReportCsScript.
    q.proposedName = label + ".cs";
    q.label = label;
    q.line = n;
    q.caption = run.tx(MessageId::ThreadCreationCaption);
    const ReplaceAnswer answer = run.host.AskReplace(q);
    // Every answer leaves an entry here, empty unless the choice was to replace. Only keep and
    // delete go into storedDecision, which is why the lookup above can take whatever is not rcKeep
    // as a deletion.
    names.storedName.try_emplace(key, answer.choice == rcReplace ? answer.name : std::string());
    switch (answer.choice) {
    case rcReplace:
        line = CustomThreadLine(answer.name, StripOpcodeAndLabel(line, run.tables));
        run.Report(run.tx(MessageId::ChoseReplace), ReportLevel::Information, n);
        ReportCsScript(run, answer.name, n);
        return LineChange::Replaced;
    case rcKeep:
        names.storedDecision.try_emplace(key, rcKeep);
        run.Report(run.tx(MessageId::ChoseKeep), ReportLevel::Information, n);
        return LineChange::Kept;
    case rcDelete:
        names.storedDecision.try_emplace(key, rcDelete);
        line.clear();
        run.Report(run.tx(MessageId::ChoseDelete), ReportLevel::Information, n);
        return LineChange::Deleted;
    }
    // Reached only for a choice outside the three cases: the line stays and no decision is stored,
    // so the next line with this label asks again.
    return LineChange::Kept;
}

LineChange SubstituteMissionStart(RunContext& run, std::string& line, int n) {
    if (run.state.IsMission) {
        run.host.StartReportAlert();
        run.host.WarningBeep();
        run.Report(JoinText({run.tx(MessageId::MissionInMissionBefore), line,
                             run.tx(MessageId::MissionInMissionAfter)}),
                   ReportLevel::Warning, n);
        return LineChange::Unchanged;
    }
    ReplaceQuestion q;
    q.caption = run.tx(MessageId::MissionStartCaption);
    q.explanation =
        QuestionExplanation(run, MessageId::MissionStartFound, n, line, MessageId::MissionStartWhy);
    q.nameLabel = run.tx(MessageId::MissionNameLabel);
    q.showDelete = false;
    q.proposedName = "Mission";
    q.selectReplace = true;
    q.isMissionStart = true;
    q.line = n;
    const ReplaceAnswer answer = run.host.AskReplace(q);
    if (answer.choice != rcReplace) {
        return LineChange::Kept;
    }
    // The whole line is overwritten, so nothing after the old opcode survives. The proposed name
    // gives 0A94: start_custom_mission "Mission".
    line = "0A94: start_custom_mission \"" + answer.name + "\"";
    return LineChange::Replaced;
}

} // namespace

// The result is a view into the caller's text and is valid only while that text is unchanged. In
// "@LOOP_1 5" the scan stops at the blank and yields "LOOP_1".
std::string_view LabelNameOf(std::string_view line) {
    const auto at = line.find('@');
    if (at == std::string_view::npos) {
        return {};
    }
    std::size_t end = at + 1;
    while (end < line.size() && IsWordChar(line[end])) {
        ++end;
    }
    return line.substr(at + 1, end - at - 1);
}

// Works on a copy, so the label view into the original line stays valid while parts are cut out.
// With keyword "create_thread", "004F: create_thread @LOOP 5" loses the keyword, then "@LOOP",
// then "004F:", which leaves three blanks and "5".
std::string StripOpcodeAndLabel(std::string_view line, const ReferenceTables& tables) {
    std::string copy(line);
    // p counts from 1, so the first character after the lead is line[p - 1]. If at most that one
    // character is left, the result is empty.
    const std::size_t p = SkipLineLead(line, 1);
    if (p + 1 > line.size()) {
        return {};
    }
    const std::string_view label = LabelNameOf(line);
    if (HasOpcodeForm(line, p)) {
        const std::string_view keyword = tables.OpcodeKeyword(line.substr(p - 1, 4));
        if (!keyword.empty()) {
            if (const auto k = FindText(copy, keyword); k != std::string::npos) {
                copy.erase(k, keyword.size());
            }
        }
        // The label goes after the keyword, since its search takes the first match and a label
        // such as "thread" would otherwise be found inside "create_thread". The opcode goes last,
        // by position.
        RemoveLabel(copy, label);
        Erase(copy, p - 1, 5);
    } else if (IsWordStart(line[p - 1])) {
        std::size_t end = p;
        while (end < line.size() && IsWordChar(line[end])) {
            ++end;
        }
        // For "create_thread @LOOP 5" with p = 1, end stops at 13 and 13 characters go. This cut
        // uses positions in the unchanged line, so it must precede the label's removal.
        copy.erase(p - 1, end - p + 1);
        RemoveLabel(copy, label);
    }
    return copy;
}

// Phase 2 uses this test to collect the lines to substitute, so it must list the same opcodes as
// the switch in SubstituteThreadOpcodes.
bool IsThreadOpcode(std::uint32_t opcode) {
    return opcode == kEndThread || opcode == kCreateThread || opcode == kCreateThreadWb ||
           opcode == kStartMission;
}

LineChange SubstituteThreadOpcodes(RunContext& run, std::uint32_t opcode, std::string& line,
                                   std::size_t index) {
    const int n = static_cast<int>(index + 1);
    switch (opcode) {
    case kEndThread:
        if (run.state.IsMission) {
            return LineChange::Unchanged;
        }
        line = "0A93: end_custom_thread";
        return LineChange::Replaced;
    case kCreateThread:
    case kCreateThreadWb:
        return SubstituteThreadCreation(run, line, n);
    case kStartMission:
        return SubstituteMissionStart(run, line, n);
    default:
        return LineChange::Unchanged;
    }
}

} // namespace scrivane
