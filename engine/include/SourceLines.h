// How a source text is handed to a conversion run: split into lines at CR LF, a lone CR and a
// lone LF, and joined back with CR LF. The window and the command line both go through here,
// so they always give the run the same text.
#pragma once

#include "PaddedText.h"

#include <memory>
#include <string_view>
#include <vector>

namespace scrivane {

// A final line end gives an empty last line; an empty text gives no lines at all.
// The views point into `bytes`.
std::vector<std::string_view> SplitSourceLines(std::string_view bytes);

// The lines joined by CR LF, with no line end after the last one.
PaddedText JoinSourceLines(const std::vector<std::string_view>& lines);

// A source as the run scans it: the lines joined by CR LF, and each line as a view into them.
struct SourceText {
    std::shared_ptr<const PaddedText> joined;
    std::vector<std::string_view> lines;
};

// Splits `bytes` as SplitSourceLines does. When every line end is CR LF already, the bytes
// are the joined text themselves and are taken over without a copy.
SourceText MakeSourceText(PaddedText bytes);

} // namespace scrivane
