// The command line's side of a conversion run: it formats the report as the entries come and
// keeps it and the result, or passes them on to their files while the run goes on; it shows no
// tables, and answers the replacement questions by the policy given on the command line.
#pragma once

#include "AtomicFile.h"
#include "ConversionHost.h"
#include "JsonReport.h"

#include <string>
#include <utility>
#include <vector>

namespace scrivane::cli {

struct ReplacePolicy {
    ReplaceChoice threadCreate = rcReplace;
    // (label, script name) pairs, names in the run's encoding; a later pair for the same
    // label (case ignored) wins. A label without a pair gets the name the dialog proposes.
    std::vector<std::pair<std::string, std::string>> scriptNames;
    ReplaceChoice missionStart = rcReplace;
    bool hasMissionName = false;
    std::string missionName; // in the run's encoding
    // (run's line, mission name) for mission starts answered each by a name of its own.
    std::vector<std::pair<int, std::string>> missionNamesByLine;
};

class CliHost final : public ConversionHost {
public:
    CliHost(ReplacePolicy policy, ReportLineFormat format, TextEncoding encoding)
        : policy_(std::move(policy)), format_(format), encoding_(encoding) {}

    // From now on the report goes on to `file` a piece at a time as entries come, instead of
    // waiting in memory for the end of the run.
    void StreamReportTo(AtomicFileWriter& file) { reportFile_ = &file; }
    // The same for the result: the run hands it over in pieces, which go on to `file`.
    void StreamResultTo(AtomicFileWriter& file) { resultFile_ = &file; }

    // An entry of the command line's own that opens the report, after the run has cleared it.
    void OpenReportWith(ReportEntry entry) { opening_.push_back(std::move(entry)); }
    // The run's line N is reported as `lines[N - 1]`: the run converts lines taken out of a
    // larger file, whose numbers the user finds them by.
    void NumberLinesBy(std::vector<int> lines) { lineNumbers_ = std::move(lines); }

    void ClearReport() override;
    void AddReportEntry(const ReportEntry& entry) override;
    void SetProgress(int /*percent*/) override {}
    void ShowLocals(const std::vector<VariableRow>& /*rows*/) override {}
    void ShowGlobals(const std::vector<VariableRow>& /*rows*/) override {}
    void ShowSlots(const std::vector<bool>& /*occupied*/) override {}
    void ShowSlotHolders(std::vector<SlotHolder> /*holders*/, int /*budget*/) override {}
    [[nodiscard]] bool TakesLineMap() const override { return false; }
    void ShowLineMap(std::vector<ResultLine> /*lines*/) override {}
    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override;
    void SetResult(std::string resultText) override { result_ = std::move(resultText); }
    [[nodiscard]] std::size_t ResultPieceSize() const override;
    void AddResultPiece(std::string_view piece) override { resultFile_->Write(piece); }

    // The report, or with a report file the part that has not gone to it yet.
    [[nodiscard]] const std::string& Report() const { return report_; }
    // The result, or with a result file the part that has not gone to it yet.
    [[nodiscard]] const std::string& Result() const { return result_; }

private:
    [[nodiscard]] std::string ScriptNameFor(const ReplaceQuestion& question) const;
    [[nodiscard]] std::string MissionNameFor(const ReplaceQuestion& question) const;
    void Append(const ReportEntry& entry);

    ReplacePolicy policy_;
    ReportLineFormat format_;
    TextEncoding encoding_;
    std::vector<ReportEntry> opening_;
    std::vector<int> lineNumbers_;
    std::string report_;
    AtomicFileWriter* reportFile_ = nullptr;
    AtomicFileWriter* resultFile_ = nullptr;
    std::string result_;
};

} // namespace scrivane::cli
