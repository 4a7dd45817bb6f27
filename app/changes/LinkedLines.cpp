/*
 * Links the caret line of either of two editors to a highlighted partner line in the other. While
 * linking is on, current and indexed, a caret move drops the old highlight, asks the index for the
 * partner, marks it and remembers its line for the next removal. Each editor has its own
 * remembered line, and switching either condition clears both until the caret moves again.
 */
#include "changes/LinkedLines.h"

#include "changes/LineMapIndex.h"
#include "editor/CodeEditor.h"

namespace scrivane {
namespace {

// After the change marks' numbers; a background marker needs no margin.
constexpr int kLinkMarker = 8;
const QColor kLinkColour(0xFF, 0xF3, 0xB0);

void ScrollIntoView(TCodeEditor& editor, int line) {
    const int first = editor.firstVisibleLine();
    const auto shown = static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    if (line < first || line >= first + shown) {
        editor.setFirstVisibleLine(std::max(0, line - shown / 2));
    }
}

} // namespace

TLinkedLines::TLinkedLines(TCodeEditor& source, TCodeEditor& result, const TLineMapIndex& index,
                           QObject* parent)
    : QObject(parent), source_(source), result_(result), index_(index) {
    setObjectName(QStringLiteral("Links"));
    for (TCodeEditor* editor : {&source_, &result_}) {
        editor->markerDefine(QsciScintilla::Background, kLinkMarker);
        editor->setMarkerBackgroundColor(kLinkColour, kLinkMarker);
        connect(editor, &QsciScintilla::cursorPositionChanged, this,
                [this, editor](int line, int /*index*/) { Follow(*editor, line); });
    }
}

void TLinkedLines::SetOn(bool on) {
    on_ = on;
    ClearHighlights();
}

void TLinkedLines::SetCurrent(bool current) {
    current_ = current;
    ClearHighlights();
}

int TLinkedLines::HighlightedLine(const TCodeEditor& editor) const {
    // The search takes a mask of markers, not a number: marker 8 is 1 << 8, or 256.
    return editor.markerFindNext(0, 1 << kLinkMarker);
}

void TLinkedLines::Follow(TCodeEditor& from, int line) {
    if (!on_ || !current_ || index_.Empty()) {
        return;
    }
    const bool fromSource = &from == &source_;
    TCodeEditor& to = fromSource ? result_ : source_;
    // Cleared before the lookup, so a caret line without a partner leaves no stale highlight in
    // either editor.
    ClearHighlights();
    const int partner = fromSource ? index_.ResultOf(line) : index_.SourceOf(line);
    if (partner < 0 || partner >= to.lines()) {
        return;
    }
    to.markerAdd(partner, kLinkMarker);
    (fromSource ? resultHighlight_ : sourceHighlight_) = partner;
    ScrollIntoView(to, partner);
}

void TLinkedLines::ClearHighlights() {
    ClearHighlight(source_, sourceHighlight_);
    ClearHighlight(result_, resultHighlight_);
}

// An edit above the highlight moves it off the remembered line: then it is looked for
// everywhere.
void TLinkedLines::ClearHighlight(TCodeEditor& editor, int& line) {
    if (line < 0) {
        return;
    }
    // The text may have shrunk since, so the line is checked against the count before its markers
    // are read.
    if (line < editor.lines() && (editor.markersAtLine(line) & (1U << kLinkMarker)) != 0) {
        editor.markerDelete(line, kLinkMarker);
    } else {
        editor.markerDeleteAll(kLinkMarker);
    }
    line = -1;
}

} // namespace scrivane
