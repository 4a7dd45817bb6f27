// PopupMenu1: the editors' Russian context menu. Its actions (category "Правка") work on the
// editor that has the keyboard focus and are enabled from that editor's state when the menu
// opens; the shortcuts are the editor's own keys and are shown for reference.
#pragma once

#include <QMenu>

namespace scrivane {

class TCodeEditor;

class TEditorContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit TEditorContextMenu(QWidget* parent);

    QAction* EditUndo1;
    QAction* EditCut1;
    QAction* EditCopy1;
    QAction* EditPaste1;
    QAction* EditDelete1;
    QAction* EditSelectAll1;

    // Enables the actions from the state of the editor that has the focus.
    void UpdateActions();

private:
    [[nodiscard]] TCodeEditor* Target() const;
    QAction* AddAction(const QString& caption, const QKeySequence& shortcut,
                       void (*run)(TCodeEditor&));
};

} // namespace scrivane
