// The editors' colouring: a thin QScintilla lexer that scans with its own TSynSannySyn and
// shows each token kind with the shared TSannyHighlighter's attribute. Each line is scanned on
// its own as the lexer's 8-bit bytes; the range left at a line's end is kept as that line's
// Scintilla line state, so styling can start at any line and runs only for the part of the
// document that is shown. Lines far above the shown part, as after a jump to the end of a large
// text, are not styled on the way: only the range they leave is found, and they stay to be
// styled when they come into view.
#pragma once

#include "ConversionHost.h"
#include "Sanny.h"
#include "highlighter/SannyHighlighter.h"

#include <Qsci/qscilexercustom.h>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivane {

class TSannyQsciLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    // Style 0 is the editor's own look; styles 1 to 13 are the attributes in their order.
    static constexpr int kStyleCount = 14;

    TSannyQsciLexer(TSannyHighlighter& highlighter, QObject* parent);
    ~TSannyQsciLexer() override;
    TSannyQsciLexer(const TSannyQsciLexer&) = delete;
    TSannyQsciLexer& operator=(const TSannyQsciLexer&) = delete;
    TSannyQsciLexer(TSannyQsciLexer&&) = delete;
    TSannyQsciLexer& operator=(TSannyQsciLexer&&) = delete;

    [[nodiscard]] const char* language() const override { return "Sanny"; }
    [[nodiscard]] QString description(int style) const override;
    [[nodiscard]] QColor defaultColor(int style) const override;
    [[nodiscard]] QColor defaultPaper(int style) const override;
    [[nodiscard]] QFont defaultFont(int style) const override;
    [[nodiscard]] const char* wordCharacters() const override;
    void styleText(int start, int end) override;

    // The bytes the lexer sees are the document's text in this encoding.
    void SetEncoding(TextEncoding encoding);
    // The document's text is about to change from `position` on.
    void TextChanging(long position);
    void SetBaseFont(const QFont& font);
    [[nodiscard]] int StyleOfKind(int kind) const;
    [[nodiscard]] TSynHighlighterAttributes* AttributeOfStyle(int style) const;

private:
    void StyleLine(long line, long lineStart, long nextLineStart);
    // The range at the line start `to`, from the range at the line start `from`, without styling
    // the lines between.
    std::intptr_t RangeAt(long from, std::intptr_t range, long to);
    std::intptr_t LexedRange(std::string_view line, std::intptr_t range);
    void RememberRange(long position, std::intptr_t range);
    // Fills lexerBytes_ from the document's UTF-8 and remembers each byte's document width.
    void ToLexerBytes(const std::string& utf8);
    void AttributesChanged();

    TSannyHighlighter& highlighter_;
    TSynSannySyn scanner_;
    std::array<TSynHighlighterAttributes*, kStyleCount> styleAttributes_{};
    std::array<int, 16> kindStyle_{};
    int listener_ = 0;
    TextEncoding encoding_ = TextEncoding::Windows1251;
    QFont baseFont_;
    std::string docBytes_;
    std::string lexerBytes_;
    std::vector<std::uint8_t> docWidth_;
    std::string passedBytes_;
    // Line starts and the range there, found by RangeAt, sorted; each holds until the text before
    // it changes.
    std::vector<std::pair<long, std::intptr_t>> knownRanges_;
};

} // namespace scrivane
