/*
 * Colours the text of a QScintilla editor by running a scanner over it line by line. What one line
 * hands to the next is the scanner's range, which is kept as Scintilla's line state, so styling
 * can resume at any line whose predecessor has been styled. When the view is far below the place
 * to resume from, the lines between are scanned for their range without being styled, and ranges
 * found on the way are remembered by position. Those marks hold as long as the text before them is
 * unchanged, so TextChanging has to hear of an edit before they are used again. Style numbers are
 * indexes into a table of the highlighter's attributes, whose changes are passed on to the editor
 * as signals.
 */
#include "editor/SannyQsciLexer.h"

#include "TextEncoding.h"
#include "editor/BraceRanges.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace scrivane {
namespace {

// Lines above the shown ones that are styled on the way to them; more are passed over.
constexpr long kLinesStyledAboveView = 2000;
// The text passed over is read in pieces of about this many bytes, and its range remembered at
// the end of each.
constexpr long kPassedPiece = 1L << 20;
// Ranges found closer than this to one another are not all kept.
constexpr long kNearRange = kPassedPiece / 16;

QColor ToQColor(TColor color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

} // namespace

TSannyQsciLexer::TSannyQsciLexer(TSannyHighlighter& highlighter, QObject* parent)
    : QsciLexerCustom(parent), highlighter_(highlighter) {
    // The place in this list is the Scintilla style number. Style 0 has no attribute and stands
    // for the editor's default look.
    styleAttributes_ = {nullptr,
                        highlighter.ClassAttri,
                        highlighter.ClassCommandAttri,
                        highlighter.CommentAttri,
                        highlighter.DirectiveAttri,
                        highlighter.IdentifierAttri,
                        highlighter.KeyAttri,
                        highlighter.LabelAttri,
                        highlighter.ModelAttri,
                        highlighter.NumberAttri,
                        highlighter.SpaceAttri,
                        highlighter.StringAttri,
                        highlighter.TestAttri,
                        highlighter.VarAttri};
    // Attributes are matched by address, so StyleOfKind is a plain table lookup while styling. A
    // kind whose attribute is not in the list keeps style 0.
    for (int kind = 0; kind < 16; ++kind) {
        const auto* attribute = highlighter.AttributeOfKind(static_cast<TokenKind>(kind));
        int style = 0;
        for (int s = 1; s < kStyleCount; ++s) {
            if (styleAttributes_[static_cast<std::size_t>(s)] == attribute) {
                style = s;
            }
        }
        kindStyle_[static_cast<std::size_t>(kind)] = style;
    }
    listener_ = highlighter.AddChangeListener([this] { AttributesChanged(); });
}

TSannyQsciLexer::~TSannyQsciLexer() {
    // The listener captures this object, so it must be gone before the object is; the highlighter
    // therefore has to outlive the lexer.
    highlighter_.RemoveChangeListener(listener_);
}

int TSannyQsciLexer::StyleOfKind(int kind) const {
    return kind >= 0 && kind < 16 ? kindStyle_[static_cast<std::size_t>(kind)] : 0;
}

TSynHighlighterAttributes* TSannyQsciLexer::AttributeOfStyle(int style) const {
    return style > 0 && style < kStyleCount ? styleAttributes_[static_cast<std::size_t>(style)]
                                            : nullptr;
}

QString TSannyQsciLexer::description(int style) const {
    if (style == 0) {
        return QStringLiteral("Default");
    }
    const auto* attribute = AttributeOfStyle(style);
    return attribute != nullptr ? QString::fromStdString(attribute->Name()) : QString();
}

QColor TSannyQsciLexer::defaultColor(int style) const {
    const auto* attribute = AttributeOfStyle(style);
    if (attribute == nullptr || attribute->Foreground() == clNone) {
        return QColor(Qt::black);
    }
    return ToQColor(attribute->Foreground());
}

QColor TSannyQsciLexer::defaultPaper(int style) const {
    const auto* attribute = AttributeOfStyle(style);
    if (attribute == nullptr || attribute->Background() == clNone) {
        return QColor(Qt::white);
    }
    return ToQColor(attribute->Background());
}

// The four flags are set outright rather than added, so a bold or italic base font does not carry
// over into the styles.
QFont TSannyQsciLexer::defaultFont(int style) const {
    QFont font = baseFont_;
    const auto* attribute = AttributeOfStyle(style);
    const TFontStyles styles = attribute != nullptr ? attribute->Style() : 0;
    font.setBold((styles & fsBold) != 0);
    font.setItalic((styles & fsItalic) != 0);
    font.setUnderline((styles & fsUnderline) != 0);
    font.setStrikeOut((styles & fsStrikeOut) != 0);
    return font;
}

const char* TSannyQsciLexer::wordCharacters() const {
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

void TSannyQsciLexer::SetBaseFont(const QFont& font) {
    baseFont_ = font;
    AttributesChanged();
}

// The encoding decides which bytes the scanner is given, so ranges found under the old one may no
// longer hold.
void TSannyQsciLexer::SetEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    knownRanges_.clear();
}

// The marks are sorted by position, so those at or after the change form the tail. With marks at
// 100, 200 and 300, a change at 200 leaves the one at 100, which depends on earlier text alone.
void TSannyQsciLexer::TextChanging(long position) {
    const auto changed = std::lower_bound(
        knownRanges_.begin(), knownRanges_.end(), position,
        [](const std::pair<long, std::intptr_t>& known, long at) { return known.first < at; });
    knownRanges_.erase(changed, knownRanges_.end());
}

void TSannyQsciLexer::AttributesChanged() {
    for (int style = 0; style < kStyleCount; ++style) {
        emit colorChanged(defaultColor(style), style);
        emit paperChanged(defaultPaper(style), style);
        emit fontChanged(defaultFont(style), style);
    }
}

void TSannyQsciLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (ed == nullptr) {
        return;
    }
    const auto send = [ed](unsigned int message, long w = 0, long l = 0) {
        return ed->SendScintilla(message, static_cast<unsigned long>(w), l);
    };
    const long lineCount = send(QsciScintillaBase::SCI_GETLINECOUNT);
    long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
    // Styling begins at the start of the line that holds `start`, with the range its predecessor
    // ended in. The first line starts from 0.
    std::intptr_t range = line > 0 ? send(QsciScintillaBase::SCI_GETLINESTATE, line - 1) : 0;
    // The first visible line is counted in display lines, which differ from document lines when
    // lines are wrapped or hidden.
    const long shown = send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                            send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
    const bool passOver = shown - line > kLinesStyledAboveView && shown <= lastLine;
    if (passOver) {
        range = RangeAt(send(QsciScintillaBase::SCI_POSITIONFROMLINE, line), range,
                        send(QsciScintillaBase::SCI_POSITIONFROMLINE, shown));
        line = shown;
    }
    // This has to follow RangeAt, which may leave the scanner with the range of some line passed
    // over.
    scanner_.SetRange(range);
    for (; line <= lastLine && line < lineCount; ++line) {
        const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        const long next = line + 1 < lineCount
                              ? send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1)
                              : send(QsciScintillaBase::SCI_GETLENGTH);
        // The range is copied with a terminating NUL.
        docBytes_.resize(static_cast<std::size_t>(lineEnd - lineStart) + 1);
        ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, lineStart, lineEnd,
                          docBytes_.data());
        // The terminator is not part of the line and must not reach the scanner.
        docBytes_.pop_back();
        StyleLine(line, lineStart, next);
        send(QsciScintillaBase::SCI_SETLINESTATE, line, static_cast<long>(scanner_.GetRange()));
    }
    // Setting the styles moved Scintilla's mark of how far the text is styled past the skipped
    // lines, which have neither styles nor line states from this call. Going back to `start` makes
    // the next request begin where the preceding line's state can be relied on.
    if (passOver) {
        // Scintilla asks again from the lines passed over, whenever more is shown.
        startStyling(start);
    }
}

// Gives the range at `to`, knowing that `range` holds at `from`; both are starts of lines. It
// resumes from the last mark at or before `to`, unless that lies before `from`. From 0 to
// 5,000,000 with marks at 1,050,000 and 3,000,000, reading starts at 3,000,000.
std::intptr_t TSannyQsciLexer::RangeAt(long from, std::intptr_t range, long to) {
    QsciScintilla* ed = editor();
    const auto known = std::upper_bound(
        knownRanges_.begin(), knownRanges_.end(), to,
        [](long at, const std::pair<long, std::intptr_t>& mark) { return at < mark.first; });
    if (known != knownRanges_.begin() && std::prev(known)->first >= from) {
        from = std::prev(known)->first;
        range = std::prev(known)->second;
    }
    const LineRangeLexer lexLine = [this](std::string_view line, std::intptr_t before) {
        return LexedRange(line, before);
    };
    while (from < to) {
        long pieceEnd = to;
        // A piece runs on to the end of the line that its size falls in, so no line is split
        // between two scans. If that line spans 1,048,560 to 1,048,600, a piece begun at 0 ends at
        // 1,048,600. There is always a following line to ask for, since `to` is itself a line
        // start further on.
        if (to - from > kPassedPiece) {
            const long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                static_cast<unsigned long>(from + kPassedPiece));
            pieceEnd = std::min(to, ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                      static_cast<unsigned long>(line + 1)));
        }
        passedBytes_.resize(static_cast<std::size_t>(pieceEnd - from) + 1);
        ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, pieceEnd, passedBytes_.data());
        passedBytes_.pop_back();
        range = RangeAfterLines(passedBytes_, range, lexLine);
        from = pieceEnd;
        RememberRange(from, range);
    }
    return range;
}

// Scans one line for the range it ends in and styles nothing. It overwrites docBytes_, lexerBytes_
// and the scanner's state, which is why the pieces being read are held in the separate
// passedBytes_.
std::intptr_t TSannyQsciLexer::LexedRange(std::string_view line, std::intptr_t range) {
    docBytes_.assign(line);
    ToLexerBytes(docBytes_);
    scanner_.SetRange(range);
    scanner_.SetLine(lexerBytes_, 0);
    while (!scanner_.GetEol()) {
        scanner_.Next();
    }
    return scanner_.GetRange();
}

// A range found near another replaces it, so that scrolling line by line keeps few of them.
void TSannyQsciLexer::RememberRange(long position, std::intptr_t range) {
    const auto near = [&](long at) {
        return std::lower_bound(
            knownRanges_.begin(), knownRanges_.end(), at,
            [](const std::pair<long, std::intptr_t>& known, long p) { return known.first < p; });
    };
    // The distance is 65,536 bytes: a mark at 1,000,000 removes those from 934,464 up to, but not
    // including, 1,065,536. Inserting in the gap keeps the order that the binary searches need.
    const auto first = near(position - kNearRange);
    const auto at = knownRanges_.erase(first, near(position + kNearRange));
    knownRanges_.insert(at, {position, range});
}

// Expects the line's text in docBytes_ and the range it starts with in the scanner, and leaves the
// scanner at the line's end, so the caller can read the next line's range from it.
void TSannyQsciLexer::StyleLine(long line, long lineStart, long nextLineStart) {
    ToLexerBytes(docBytes_);
    scanner_.SetLine(lexerBytes_, static_cast<std::int32_t>(line + 1));
    startStyling(static_cast<int>(lineStart));
    long styled = lineStart;
    std::size_t lexerPos = 0;
    while (!scanner_.GetEol()) {
        const std::size_t length = scanner_.TokenView().size();
        long docLength = 0;
        // Token lengths count the scanner's bytes, but Scintilla wants document bytes. No widths
        // means the two are equal. Otherwise the widths are added up: "Да" is two bytes in CP1251
        // and has widths 2 and 2, so four bytes are styled.
        if (docWidth_.empty()) {
            docLength = static_cast<long>(length);
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                docLength += docWidth_[lexerPos + k];
            }
        }
        lexerPos += length;
        setStyling(static_cast<int>(docLength), StyleOfKind(scanner_.GetTokenKind()));
        styled += docLength;
        scanner_.Next();
    }
    // Bytes after a NUL, and the line end itself, take the editor's own look.
    if (nextLineStart > styled) {
        setStyling(static_cast<int>(nextLineStart - styled), 0);
    }
}

// Fills lexerBytes_ with the line as the scanner is to see it. docWidth_ is left empty when the
// bytes are unchanged, and otherwise has one entry for each byte of lexerBytes_; StyleLine relies
// on that.
void TSannyQsciLexer::ToLexerBytes(const std::string& utf8) {
    docWidth_.clear();
    if (encoding_ == TextEncoding::Utf8 || !HasNonAscii(utf8)) {
        lexerBytes_ = utf8;
        return;
    }
    lexerBytes_.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = ReadUtf8(utf8, i);
        const auto byte = UnicodeToCp1251(c.codePoint);
        // A character outside CP1251 still gives exactly one byte, so bytes and widths stay in
        // step: 漢 becomes "?" with width 3.
        lexerBytes_.push_back(byte ? static_cast<char>(*byte) : '?');
        docWidth_.push_back(static_cast<std::uint8_t>(c.length));
        i += c.length;
    }
}

} // namespace scrivane
