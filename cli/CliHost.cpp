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

} // namespace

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
