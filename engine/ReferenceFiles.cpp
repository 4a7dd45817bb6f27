// Both reference files loaded from what the host read: the hosts read the files, each in its
// own way, and share what follows.
#include "ReferenceTables.h"

#include <utility>

namespace scrivane {

std::vector<ReferenceFileFailure> LoadReferenceFiles(ReferenceTables& tables,
                                                     const ReferenceFileRead& customVariables,
                                                     const ReferenceFileRead& keywords) {
    using Loader = void (ReferenceTables::*)(std::string_view);
    const std::pair<const ReferenceFileRead&, Loader> files[] = {
        {customVariables, &ReferenceTables::LoadNamedGlobals},
        {keywords, &ReferenceTables::LoadKeywords}};
    std::vector<ReferenceFileFailure> failures;
    for (const auto& [read, load] : files) {
        if (const auto* bytes = std::get_if<std::string>(&read)) {
            (tables.*load)(*bytes);
        } else {
            failures.push_back(std::get<ReferenceFileFailure>(read));
        }
    }
    return failures;
}

} // namespace scrivane
