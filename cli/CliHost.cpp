/*
 * Keeps a conversion run's report and answers its replacement questions from the policy.
 * AddReportEntry maps an entry's line to the larger file's number, then Append formats it into
 * `report_`, the buffer that a report file drains piece by piece. ClearReport resets both and puts
 * the opening entries back, so these have to be registered before the run clears the report.
 */
#include "CliHost.h"

#include "AsciiCase.h"

#include <algorithm>

namespace scrivane::cli {
namespace {

// Large enough that the writes cost little, small enough that the disk gets to work early and
// the pieces waiting in memory stay small.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

} // namespace

void CliHost::ClearReport() {
    report_.clear();
    if (reportFile_ != nullptr) {
        reportFile_->Restart();
    }
    // The opening entries skip AddReportEntry, so their line numbers must already be the file's
    // own.
    for (const ReportEntry& entry : opening_) {
        Append(entry);
    }
}

void CliHost::AddReportEntry(const ReportEntry& entry) {
    if (entry.line > 0 && static_cast<std::size_t>(entry.line) <= lineNumbers_.size()) {
        ReportEntry renumbered = entry;
        renumbered.line = lineNumbers_[static_cast<std::size_t>(entry.line - 1)];
        Append(renumbered);
    } else {
        Append(entry);
    }
}

void CliHost::Append(const ReportEntry& entry) {
    format_(report_, entry, encoding_);
    if (reportFile_ != nullptr && report_.size() >= kPieceSize) {
        reportFile_->Write(report_);
        report_.clear();
    }
}

std::size_t CliHost::ResultPieceSize() const {
    return resultFile_ != nullptr ? kPieceSize : 0;
}

ReplaceAnswer CliHost::AskReplace(const ReplaceQuestion& question) {
    if (question.isMissionStart) {
        return {policy_.missionStart, MissionNameFor(question)};
    }
    return {policy_.threadCreate, ScriptNameFor(question)};
}

std::string CliHost::ScriptNameFor(const ReplaceQuestion& question) const {
    const auto& names = policy_.scriptNames;
    // Searching from the back makes the last pair for a label win.
    const auto match = std::find_if(names.rbegin(), names.rend(), [&](const auto& pair) {
        return SameText(pair.first, question.label);
    });
    return match == names.rend() ? question.proposedName : match->second;
}

std::string CliHost::MissionNameFor(const ReplaceQuestion& question) const {
    const auto& names = policy_.missionNamesByLine;
    const auto match =
        std::ranges::find_if(names, [&](const auto& pair) { return pair.first == question.line; });
    if (match != names.end()) {
        return match->second;
    }
    return policy_.hasMissionName ? policy_.missionName : question.proposedName;
}

} // namespace scrivane::cli
