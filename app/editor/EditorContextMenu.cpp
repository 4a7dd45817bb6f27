/*
 * Builds the popup's entries, tying each to a function without captures, and looks up the editor
 * to run it on when the entry is triggered. No editor pointer is stored, so one menu can serve
 * several editors. The enabled states come from the same lookup, made as the menu is about to
 * show.
 */
#include "editor/EditorContextMenu.h"

#include "editor/CodeEditor.h"

#include <QApplication>
#include <QClipboard>

namespace scrivane {

TEditorContextMenu::TEditorContextMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    EditUndo1 = AddAction(tr("Отменить"), QKeySequence::Undo, [](TCodeEditor& e) { e.undo(); });
    addSeparator();
    EditCut1 = AddAction(tr("Вырезать"), QKeySequence::Cut, [](TCodeEditor& e) { e.cut(); });
    EditCopy1 = AddAction(tr("Копировать"), QKeySequence::Copy, [](TCodeEditor& e) { e.copy(); });
    EditPaste1 = AddAction(tr("Вставить"), QKeySequence::Paste, [](TCodeEditor& e) { e.paste(); });
    EditDelete1 = AddAction(tr("Удалить"), QKeySequence(Qt::Key_Delete),
                            [](TCodeEditor& e) { e.removeSelectedText(); });
    addSeparator();
    EditSelectAll1 = AddAction(tr("Выделить всё"), QKeySequence::SelectAll,
                               [](TCodeEditor& e) { e.selectAll(); });
    connect(this, &QMenu::aboutToShow, this, &TEditorContextMenu::UpdateActions);
}

// `run` is a plain function pointer, so the lambdas passed in cannot capture anything; what they
// need has to come through the editor argument. If no editor has the focus when the entry is
// triggered, nothing happens.
QAction* TEditorContextMenu::AddAction(const QString& caption, const QKeySequence& shortcut,
                                       void (*run)(TCodeEditor&)) {
    QAction* action = addAction(caption);
    action->setShortcut(shortcut);
    // The editor handles the keys itself; the menu only shows them.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, run] {
        if (TCodeEditor* editor = Target()) {
            run(*editor);
        }
    });
    return action;
}

TCodeEditor* TEditorContextMenu::Target() const {
    return qobject_cast<TCodeEditor*>(QApplication::focusWidget());
}

// Both flags are false without an editor, so the calls through `editor` further down are never
// reached with a null pointer.
void TEditorContextMenu::UpdateActions() {
    const TCodeEditor* editor = Target();
    const bool selected = editor != nullptr && editor->hasSelectedText();
    const bool editable = editor != nullptr && !editor->isReadOnly();
    EditUndo1->setEnabled(editable && editor->isUndoAvailable());
    EditCut1->setEnabled(editable && selected);
    EditCopy1->setEnabled(selected);
    EditPaste1->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    EditDelete1->setEnabled(editable && selected);
    EditSelectAll1->setEnabled(editor != nullptr);
}

} // namespace scrivane
