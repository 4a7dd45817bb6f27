// The labels of a whole source: which line defines which label and where labels are referred
// to, read the same way by a conversion run (for labels it cannot find) and by the outline of a
// whole main script. The source is walked once by the lexer over the text joined by CR LF, as
// the run's token walk does; a token belongs to the line on which it starts.
#pragma once

#include "Sanny.h"
#include "SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivane {

struct LabelReference {
    std::size_t line = 0;  // 0-based
    std::string_view name; // the name characters after "@", as written
};

struct SourceLabels {
    // Per line: the label it defines, or empty. A line defines a label when it does not begin
    // inside a brace comment an earlier line opened and, after its blanks, TABs and brace
    // comments, begins with ":" and a name character.
    std::vector<std::string_view> definitions;
    // Every label reference in the order of the text: a label token starting with "@" that
    // does not follow a name character (the "@" inside a model name such as #TW@T is none).
    std::vector<LabelReference> references;
};

// What else a walk over a source's tokens wants to see; the label scan calls it for every token.
class SourceTokenListener {
public:
    virtual ~SourceTokenListener() = default;
    // The lexer stands at a token; its position is an offset into the joined text.
    virtual void OnToken(const TSynSannySyn& lexer) = 0;
};

// The line an offset of the joined text lies on, for offsets that never go back.
class LineOfOffset {
public:
    explicit LineOfOffset(const SourceText& source)
        : source_(source), base_(source.Joined()->data()) {
        next_ = StartOf(1);
    }
    // The 0-based line of `offset`, which is not below the one asked before.
    std::size_t operator()(std::size_t offset) {
        while (offset >= next_) {
            ++line_;
            next_ = StartOf(line_ + 1);
        }
        return line_;
    }

private:
    [[nodiscard]] std::size_t StartOf(std::size_t line) const {
        return line < source_.LineCount()
                   ? static_cast<std::size_t>(source_.Line(line).data() - base_)
                   : static_cast<std::size_t>(-1);
    }

    const SourceText& source_;
    const char* base_;
    std::size_t line_ = 0;
    std::size_t next_ = 0;
};

// Collects the labels from a walk of the lexer over the source's joined text that someone else
// drives: the run's token walk, or ScanSourceLabels.
class SourceLabelScan {
public:
    explicit SourceLabelScan(const SourceText& source)
        : source_(source), base_(source.Joined()->data()), size_(source.Joined()->size()) {}

    // The lexer stands at a token of the text, which it scanned from `rangeBefore`. Inline: the
    // run's token walk calls it once per token.
    void Take(const TSynSannySyn& lexer, std::intptr_t rangeBefore) {
        const auto pos = static_cast<std::size_t>(lexer.GetTokenPos());
        if (rangeBefore == rsBraceComment) {
            insideComment_.push_back(pos);
        } else if (lexer.GetTokenKindValue() == tkLabel && base_[pos] == '@') {
            TakeReference(pos);
        }
    }

    // The labels, once every token has been taken.
    SourceLabels Finish() const;

private:
    void TakeReference(std::size_t pos);

    const SourceText& source_;
    const char* base_;
    std::size_t size_;
    std::vector<std::pair<std::size_t, std::string_view>> references_;
    std::vector<std::size_t> insideComment_; // offsets of tokens scanned inside a brace comment
};

// Walks the whole source once. `listener`, when given, sees every token on the way.
SourceLabels ScanSourceLabels(const SourceText& source, SourceTokenListener* listener = nullptr);

// The `index`-th word of `line` (0-based), words standing apart by blanks, TABs and brace
// comments; empty when the line has fewer words.
std::string_view LineWord(std::string_view line, std::size_t index);

// Whether the line's first word is DEFINE, in any letter case.
bool IsDefineLine(std::string_view line);

// Whether the opcode creates a thread at a label (004F, 00D7).
constexpr bool IsThreadCreationOpcode(std::uint32_t opcode) {
    return opcode == 0x004F || opcode == 0x00D7;
}

} // namespace scrivane
