// The change margin of both editors: what became of each line in the delivered run (rewritten,
// replaced, kept, deleted), a symbol and colour per kind, with the kind named in a tooltip over
// the margin. Unchanged and added lines carry no mark. A source line takes the mark of its
// first result line. The marks are set once per delivered result; the source's marks go when
// the source is edited, since its lines no longer match the map.
#pragma once

#include <QObject>
#include <QString>

namespace scrivane {

class TCodeEditor;
class TLineMapIndex;
struct ResultLine;

class TChangeMarks : public QObject {
    Q_OBJECT
public:
    // `index` is read whenever marks are set or a tooltip is asked for.
    TChangeMarks(TCodeEditor& source, TCodeEditor& result, const TLineMapIndex& index,
                 QObject* parent);

    // Marks both editors from the index, in one pass.
    void Show();
    void ClearSource();
    void ClearAll();
    // The tooltip of a line (0-based) of either editor; empty when it has no mark.
    [[nodiscard]] QString TipAt(const TCodeEditor& editor, int line) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCodeEditor& source_;
    TCodeEditor& result_;
    const TLineMapIndex& index_;
};

// What a mark's tooltip says of a result line.
[[nodiscard]] QString ChangeTip(const ResultLine& line);
// Moves the caret to the next (or previous) marked line and shows it; false when there is none.
bool GoToChange(TCodeEditor& editor, bool forward);

} // namespace scrivane
