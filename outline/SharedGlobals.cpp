// A global that two entry points' lines use is one value in the main script; once each is a
// CLEO script of its own, each has its own variable.
#include "EntryPoints.h"

namespace scrivane {
namespace {

struct FirstUse {
    std::size_t global;
    std::size_t line; // 0-based
};

// The entry point's globals in the order of first use among its reached lines.
std::vector<FirstUse> GlobalsOf(const SourceFacts& facts, const EntryPoint& entry,
                                std::vector<std::size_t>& stamps, std::size_t stamp) {
    std::vector<FirstUse> uses;
    for (const std::size_t line : entry.reached) {
        for (std::size_t u = facts.globalUseStarts[line]; u < facts.globalUseStarts[line + 1];
             ++u) {
            const std::size_t global = facts.globalUses[u].second;
            if (stamps[global] != stamp) {
                stamps[global] = stamp;
                uses.push_back({global, line});
            }
        }
    }
    return uses;
}

} // namespace

void FindSharedGlobals(const SourceFacts& facts, std::vector<EntryPoint>& entries) {
    std::vector<std::size_t> stamps(facts.globalNames.size(), 0);
    std::vector<std::vector<FirstUse>> uses;
    std::vector<std::vector<std::size_t>> users(facts.globalNames.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
        uses.push_back(GlobalsOf(facts, entries[e], stamps, e + 1));
        for (const FirstUse& use : uses.back()) {
            users[use.global].push_back(e);
        }
    }
    for (std::size_t e = 0; e < entries.size(); ++e) {
        for (const FirstUse& use : uses[e]) {
            const std::vector<std::size_t>& all = users[use.global];
            if (all.size() < 2) {
                continue;
            }
            SharedGlobal shared{facts.globalSpellings[use.global], use.line + 1, {}};
            for (const std::size_t other : all) {
                if (other != e) {
                    shared.with.push_back(other);
                }
            }
            entries[e].sharedGlobals.push_back(std::move(shared));
        }
    }
}

} // namespace scrivane
