// The outline's three steps after the facts are gathered.
#pragma once

#include "Outline.h"
#include "SourceFacts.h"

namespace scrivane {

// The top, then every mission, external script and thread in the order of the line naming it,
// each label once. Their reached lines are not yet filled in.
std::vector<EntryPoint> FindEntryPoints(const SourceText& source, const SourceFacts& facts);

// Fills in the entry point's reached lines, outside labels and started threads.
void FollowEntryPoint(const SourceFacts& facts, EntryPoint& entry);

// Fills in every entry point's shared globals, once all reached lines are known.
void FindSharedGlobals(const SourceFacts& facts, std::vector<EntryPoint>& entries);

} // namespace scrivane
