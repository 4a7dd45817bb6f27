// How a source text is handed to a conversion run: split into lines at CR LF, a lone CR and a
// lone LF, and joined back with CR LF. The window and the command line both go through here,
// so they always give the run the same text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

// A final line end gives an empty last line; an empty text gives no lines at all.
// The views point into `bytes`.
std::vector<std::string_view> SplitSourceLines(std::string_view bytes);

// The lines joined by CR LF, with no line end after the last one.
std::string JoinSourceLines(const std::vector<std::string_view>& lines);

} // namespace scrivane
