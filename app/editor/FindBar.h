// The find bar under the editors: looks for a text in one editor, forwards or backwards, case
// blind and wrapping at the ends, as it is typed and on Enter (Shift+Enter backwards). Esc closes
// it and gives the focus back to that editor.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace scrivane {

class TCodeEditor;

class TFindBar : public QWidget {
    Q_OBJECT
public:
    explicit TFindBar(QWidget* parent);

    QLineEdit* EdFind;
    QToolButton* BtnNext;
    QToolButton* BtnPrevious;
    QToolButton* BtnClose;
    QLabel* LblNotFound;

    // Shows the bar for an editor with the editor's selected line of text proposed, and focuses
    // the text box.
    void Open(TCodeEditor& editor);
    // Selects the next (or previous) place of the text in the editor; false when the text does
    // not occur. With no text to look for yet, the bar opens instead.
    bool Find(TCodeEditor& editor, bool forward);
    void Close();

    [[nodiscard]] TCodeEditor* Editor() const { return editor_; }

private:
    bool FindFrom(bool forward, bool fromSelectionStart);

    TCodeEditor* editor_ = nullptr;
};

} // namespace scrivane
