// A host that records everything a run sends and answers questions from a queue.
#pragma once

#include "ConversionHost.h"
#include "ConversionRun.h"
#include "SourceLines.h"

#include <deque>
#include <string>
#include <vector>

namespace scrivane::test {

// Report entries, progress values and questions pile up in order of arrival, while rows, slots,
// holders and the line map keep what the latest call brought. The fields are public so that a test
// can fill the answers before a run and read the rest after it.
class RecordingHost : public ConversionHost {
public:
    // Empties the report alone; progress, questions and counters carry on, so a test that counts
    // them needs a fresh host for each run.
    void ClearReport() override { report.clear(); }
    void AddReportEntry(const ReportEntry& entry) override { report.push_back(entry); }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void ShowLocals(const std::vector<VariableRow>& rows) override { locals = rows; }
    void ShowGlobals(const std::vector<VariableRow>& rows) override { globals = rows; }
    void ShowSlots(const std::vector<bool>& occupied) override { slots = occupied; }
    void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) override {
        slotHolders = std::move(holders);
        slotBudget = budget;
    }
    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override {
        questions.push_back(question);
        // With no answer queued, the run is told to replace under the name it proposed.
        if (answers.empty()) {
            return ReplaceAnswer{rcReplace, question.proposedName};
        }
        // Copied before the pop, which destroys the element that front() refers to.
        ReplaceAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowLineMap(std::vector<ResultLine> lines) override {
        lineMap = std::move(lines);
        // Counted because an empty lineMap alone cannot tell a map never shown from one without
        // lines.
        ++lineMapCalls;
    }
    void StartReportAlert() override { ++alerts; }
    void SetResult(std::string text) override { result = std::move(text); }

    std::vector<ReportEntry> report;
    std::vector<int> progress;
    std::vector<VariableRow> locals;
    std::vector<VariableRow> globals;
    std::vector<bool> slots;
    std::vector<SlotHolder> slotHolders;
    int slotBudget = 0;
    std::vector<ResultLine> lineMap;
    int lineMapCalls = 0;
    std::vector<ReplaceQuestion> questions;
    std::deque<ReplaceAnswer> answers;
    int alerts = 0;
    std::string result;
};

// Runs a conversion of `source` (split as the editor would) with UTF-8 texts.
inline void Convert(RecordingHost& host, std::string_view source, RunOptions options = {},
                    const ReferenceTables& tables = {}) {
    options.encoding = TextEncoding::Utf8;
    RunConversion(SplitSourceLines(source), options, tables, host);
}

} // namespace scrivane::test
