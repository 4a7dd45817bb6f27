// How a source text is handed to a conversion run: split into lines at CR LF, a lone CR and a
// lone LF, and joined back with CR LF. The window and the command line both go through here,
// so they always give the run the same text.
#pragma once

#include "PaddedText.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivane {

// A final line end gives an empty last line; an empty text gives no lines at all.
// The views point into `bytes`.
std::vector<std::string_view> SplitSourceLines(std::string_view bytes);

// A source as the run scans it: the lines joined by CR LF, and where each of them starts
// there. An offset a line takes a fraction of the room a view would, which on a source of
// millions of lines is megabytes of memory less to set up.
class SourceText {
public:
    [[nodiscard]] std::size_t LineCount() const { return starts_.size() - 1; }
    // Line `i` (below LineCount()) without its line end.
    [[nodiscard]] std::string_view Line(std::size_t i) const {
        return {joined_->data() + starts_[i], starts_[i + 1] - kLineEnd - starts_[i]};
    }
    // The text the lines lie in, shared with the lexer.
    [[nodiscard]] const std::shared_ptr<const PaddedText>& Joined() const { return joined_; }

private:
    static constexpr std::size_t kLineEnd = 2;

    // `starts` holds one offset more than there are lines: where a line after the last one
    // would start.
    SourceText(std::shared_ptr<const PaddedText> joined, std::vector<std::size_t> starts)
        : joined_(std::move(joined)), starts_(std::move(starts)) {}

    friend SourceText JoinSourceLines(const std::vector<std::string_view>& lines);
    friend SourceText MakeSourceText(PaddedText bytes);
    friend SourceText MakeSourceText(PaddedText joined, std::vector<std::size_t> starts);

    std::shared_ptr<const PaddedText> joined_;
    std::vector<std::size_t> starts_;
};

// The lines joined by CR LF, with no line end after the last one. The lines are taken as they
// are, whatever bytes they hold.
SourceText JoinSourceLines(const std::vector<std::string_view>& lines);

// Splits `bytes` as SplitSourceLines does. When every line end is CR LF already, the bytes
// are the joined text themselves and are taken over without a copy.
SourceText MakeSourceText(PaddedText bytes);

// A text its maker has already joined by CR LF, with no line end after the last line, and where
// each of its lines starts there, in order (none for an empty text): both are taken over and
// nothing is searched for. Whoever writes the line ends knows where the lines start.
SourceText MakeSourceText(PaddedText joined, std::vector<std::size_t> starts);

} // namespace scrivane
