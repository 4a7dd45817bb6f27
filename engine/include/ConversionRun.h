// One conversion run: the source lines of a thread or mission in, a CLEO script out.
//
// Contract:
//  * `lines` are the source lines without line ends (see SourceLines.h); the run scans them
//    joined by CR LF.
//  * Everything observable goes through `host`, in the order the run produces it; the run
//    keeps no state between calls.
//  * The host is called only on the calling thread; the run starts no thread of its own.
//  * After the last line, ShowLineMap tells where each result line came from; then the clean-up
//    hands over the result.
//  * Errors (EIncorrectSymbol, EConvertError) end the run after its clean-up: the host has
//    received EndRun and SetResult with the text built so far (after the pieces it took, if it
//    takes the result in pieces); the error then propagates.
#pragma once

#include "ConversionHost.h"
#include "ReferenceTables.h"
#include "SourceLines.h"

#include <string_view>
#include <vector>

namespace scrivane {

void RunConversion(const std::vector<std::string_view>& lines, const RunOptions& options,
                   const ReferenceTables& tables, ConversionHost& host);

// The same over a source already joined (see MakeSourceText), which the run shares as it is.
void RunConversion(const SourceText& source, const RunOptions& options,
                   const ReferenceTables& tables, ConversionHost& host);

} // namespace scrivane
