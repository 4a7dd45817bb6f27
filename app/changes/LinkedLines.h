// The caret's line in one editor shows its partner in the other: the source line behind a result
// line, or the first result line of a source line. The partner gets a background highlight and
// is scrolled into view when off screen; the editor with the caret keeps none. Nothing is linked
// while off, or while the index is empty or no longer matches the source.
#pragma once

#include <QObject>

namespace scrivane {

class TCodeEditor;
class TLineMapIndex;

class TLinkedLines : public QObject {
    Q_OBJECT
public:
    TLinkedLines(TCodeEditor& source, TCodeEditor& result, const TLineMapIndex& index,
                 QObject* parent);

    void SetOn(bool on);
    [[nodiscard]] bool On() const { return on_; }
    // Whether the index describes the source as it stands.
    void SetCurrent(bool current);
    // The highlighted partner line (0-based) in `editor`, or -1.
    [[nodiscard]] int HighlightedLine(const TCodeEditor& editor) const;

private:
    void Follow(TCodeEditor& from, int line);
    void ClearHighlights();
    static void ClearHighlight(TCodeEditor& editor, int& line);

    TCodeEditor& source_;
    TCodeEditor& result_;
    const TLineMapIndex& index_;
    bool on_ = true;
    bool current_ = false;
    // Where each editor's highlight was put, so that taking it away costs one line, not a walk
    // through every line of a long text.
    int sourceHighlight_ = -1;
    int resultHighlight_ = -1;
};

} // namespace scrivane
