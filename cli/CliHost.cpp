#include "CliHost.h"

#include <algorithm>
#include <cctype>

namespace scrivane::cli {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Large enough that the writes cost little, small enough that the disk gets to work early and
// the pieces waiting in memory stay small.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

} // namespace

void CliHost::ClearReport() {
    report_.clear();
    if (reportFile_ != nullptr) {
        reportFile_->Restart();
    }
}

void CliHost::AddReportEntry(const ReportEntry& entry) {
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
        return {policy_.missionStart,
                policy_.hasMissionName ? policy_.missionName : question.proposedName};
    }
    return {policy_.threadCreate, ScriptNameFor(question)};
}

std::string CliHost::ScriptNameFor(const ReplaceQuestion& question) const {
    const auto& names = policy_.scriptNames;
    const auto match = std::find_if(names.rbegin(), names.rend(), [&](const auto& pair) {
        return EqualIgnoringCase(pair.first, question.label);
    });
    return match == names.rend() ? question.proposedName : match->second;
}

} // namespace scrivane::cli
