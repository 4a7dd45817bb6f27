/*
 * Walks the joined source once with the lexer, feeding each token to a scan object that gathers
 * byte offsets, then turns those offsets into line numbers and reads the label each line defines.
 * The names are views into the source text, so they stay valid only as long as it does.
 */
#include "SourceLabels.h"

#include "AsciiCase.h"
#include "LineOpcode.h"

namespace scrivane {
namespace {

std::string_view NameAfter(std::string_view text, std::size_t first) {
    std::size_t end = first;
    while (end < text.size() && IsWordChar(text[end])) {
        ++end;
    }
    return text.substr(first, end - first);
}

// Positions from SkipLineLead count from 1, so line[p - 1] is the character at p and line[p] the
// one after: ":LOOP" gives p = 1 and "LOOP", while a lone ":" gives nothing.
std::string_view DefinedLabel(std::string_view line) {
    const std::size_t p = SkipLineLead(line, 1);
    if (p + 1 > line.size() || line[p - 1] != ':' || !IsWordChar(line[p])) {
        return {};
    }
    return NameAfter(line, p);
}

} // namespace

void SourceLabelScan::TakeReference(std::size_t pos) {
    // A word character right before the sign, as in "32@", means no label reference.
    if (pos == 0 || !IsWordChar(base_[pos - 1])) {
        references_.emplace_back(pos, NameAfter({base_, size_}, pos + 1));
    }
}

SourceLabels SourceLabelScan::Finish() const {
    SourceLabels labels;
    const std::size_t count = source_.LineCount();
    labels.definitions.resize(count);
    // Offsets in order on both lists, so one pass over the lines serves each.
    LineOfOffset referenceLines(source_);
    labels.references.reserve(references_.size());
    for (const auto& [pos, name] : references_) {
        labels.references.push_back({referenceLines(pos), name});
    }
    std::vector<bool> inside(count, false);
    LineOfOffset commentLines(source_);
    for (const std::size_t pos : insideComment_) {
        const std::size_t line = commentLines(pos);
        // Only an offset exactly at a line's start marks it; a comment opening further along
        // leaves the line's label defined.
        if (static_cast<std::size_t>(source_.Line(line).data() - base_) == pos) {
            inside[line] = true;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!inside[i]) {
            labels.definitions[i] = DefinedLabel(source_.Line(i));
        }
    }
    return labels;
}

SourceLabels ScanSourceLabels(const SourceText& source, SourceTokenListener* listener) {
    SourceLabelScan scan(source);
    if (source.LineCount() > 0) {
        TSynSannySyn lexer;
        lexer.ResetRange();
        lexer.SetLine(source.Joined(), 1);
        std::intptr_t rangeBefore = rsNone;
        while (!lexer.GetEol()) {
            scan.Take(lexer, rangeBefore);
            if (listener != nullptr) {
                listener->OnToken(lexer);
            }
            // Read before Next moves on, so Take sees the range in force ahead of its token.
            rangeBefore = lexer.GetRange();
            lexer.Next();
        }
    }
    return scan.Finish();
}

std::string_view LineWord(std::string_view line, std::size_t index) {
    std::size_t p = 1;
    for (std::size_t i = 0;; ++i) {
        p = SkipLineLead(line, p);
        if (p > line.size()) {
            return {};
        }
        std::size_t end = p;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '{') {
            ++end;
        }
        if (i == index) {
            return line.substr(p - 1, end - p + 1);
        }
        // end counts from 0, so end + 1 is the stopping character itself: in "DEFINE X" end is 6
        // and the search resumes at the space, position 7.
        p = end + 1;
    }
}

bool IsDefineLine(std::string_view line) {
    return SameText(LineWord(line, 0), "DEFINE");
}

} // namespace scrivane
