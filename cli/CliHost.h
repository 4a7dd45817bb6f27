// The command line's side of a conversion run: it keeps the report and the result, shows no
// tables, and answers the replacement questions by the policy given on the command line.
#pragma once

#include "ConversionHost.h"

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
};

class CliHost final : public ConversionHost {
public:
    explicit CliHost(ReplacePolicy policy) : policy_(std::move(policy)) {}

    void ClearReport() override { entries_.clear(); }
    void AddReportEntry(const ReportEntry& entry) override { entries_.push_back(entry); }
    void SetProgress(int /*percent*/) override {}
    void ShowLocals(const std::vector<VariableRow>& /*rows*/) override {}
    void ShowGlobals(const std::vector<VariableRow>& /*rows*/) override {}
    void ShowSlots(const std::vector<bool>& /*occupied*/) override {}
    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override;
    void SetResult(std::string resultText) override { result_ = std::move(resultText); }

    [[nodiscard]] const std::vector<ReportEntry>& Entries() const { return entries_; }
    [[nodiscard]] const std::string& Result() const { return result_; }

private:
    [[nodiscard]] std::string ScriptNameFor(const ReplaceQuestion& question) const;

    ReplacePolicy policy_;
    std::vector<ReportEntry> entries_;
    std::string result_;
};

} // namespace scrivane::cli
