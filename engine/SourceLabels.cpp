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

std::string_view DefinedLabel(std::string_view line) {
    const std::size_t p = SkipLineLead(line, 1);
    if (p + 1 > line.size() || line[p - 1] != ':' || !IsWordChar(line[p])) {
        return {};
    }
    return NameAfter(line, p);
}

bool IsCodeToken(TokenKind kind) {
    return kind != tkSpace && kind != tkComment && kind != tkNull;
}

// Follows the lexer from line to line: which line a token starts on, and whether a line's first
// token was scanned inside a brace comment.
class LabelWalk {
public:
    explicit LabelWalk(const SourceText& source) : source_(source), base_(source.Joined()->data()) {
        const std::size_t count = source.LineCount();
        labels_.definitions.resize(count);
        labels_.holdsCode.resize(count);
        insideComment_.resize(count);
    }

    SourceLabels Walk(SourceTokenListener* listener) {
        if (source_.LineCount() == 0) {
            return std::move(labels_);
        }
        lexer_.ResetRange();
        lexer_.SetLine(source_.Joined(), 1);
        std::intptr_t rangeBefore = rsNone;
        while (!lexer_.GetEol()) {
            const auto pos = static_cast<std::size_t>(lexer_.GetTokenPos());
            AdvanceTo(pos, rangeBefore);
            Take(pos);
            if (listener != nullptr) {
                listener->OnToken(line_, lexer_);
            }
            rangeBefore = lexer_.GetRange();
            lexer_.Next();
        }
        for (std::size_t i = 0; i < source_.LineCount(); ++i) {
            if (!insideComment_[i]) {
                labels_.definitions[i] = DefinedLabel(source_.Line(i));
            }
        }
        return std::move(labels_);
    }

private:
    [[nodiscard]] std::size_t StartOf(std::size_t line) const {
        return static_cast<std::size_t>(source_.Line(line).data() - base_);
    }

    void AdvanceTo(std::size_t pos, std::intptr_t rangeBefore) {
        while (line_ + 1 < source_.LineCount() && StartOf(line_ + 1) <= pos) {
            ++line_;
            if (StartOf(line_) == pos) {
                insideComment_[line_] = rangeBefore == rsBraceComment;
            }
        }
    }

    void Take(std::size_t pos) {
        const TokenKind kind = lexer_.GetTokenKindValue();
        if (IsCodeToken(kind)) {
            labels_.holdsCode[line_] = true;
        }
        if (kind == tkLabel && base_[pos] == '@' && (pos == 0 || !IsWordChar(base_[pos - 1]))) {
            const std::string_view text(base_, source_.Joined()->size());
            labels_.references.push_back({line_, NameAfter(text, pos + 1)});
        }
    }

    const SourceText& source_;
    const char* base_;
    TSynSannySyn lexer_;
    SourceLabels labels_;
    std::vector<bool> insideComment_;
    std::size_t line_ = 0;
};

} // namespace

SourceLabels ScanSourceLabels(const SourceText& source, SourceTokenListener* listener) {
    return LabelWalk(source).Walk(listener);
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
        p = end + 1;
    }
}

bool IsDefineLine(std::string_view line) {
    return SameText(LineWord(line, 0), "DEFINE");
}

} // namespace scrivane
