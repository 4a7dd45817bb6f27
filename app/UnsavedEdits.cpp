/*
 * Decides whether an editor's text may be dropped, asking the user only when the editor is
 * modified. SettleEdits turns the choice into the caller's permission: Save passes on whatever the
 * callback returns, Discard grants it, and Cancel refuses it.
 */
#include "UnsavedEdits.h"

#include "CodeEditor.h"

#include <QMessageBox>
#include <QPushButton>

namespace scrivane {
namespace {

enum class EditsChoice { Save, Discard, Cancel };

QString QuestionOf(EditorSide side) {
    return side == EditorSide::Source
               ? QStringLiteral("Исходный код изменён вручную и не сохранён. Сохранить его?")
               : QStringLiteral("Результат изменён вручную и не сохранён. Сохранить его?");
}

EditsChoice AskAboutEdits(QWidget* parent, EditorSide side) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"), QuestionOf(side),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(QStringLiteral("Без сохранения изменения будут потеряны."));
    // The box owns these buttons. Their roles only affect placement and meaning to Qt; the answer
    // is read by comparing pointers.
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // Blocks in a nested event loop until the box closes; clickedButton() has an answer only after
    // that.
    box.exec();
    if (box.clickedButton() == save) {
        return EditsChoice::Save;
    }
    // Anything that is neither Save nor Discard counts as Cancel, so the edits are kept.
    return box.clickedButton() == discard ? EditsChoice::Discard : EditsChoice::Cancel;
}

} // namespace

bool SettleEdits(QWidget* parent, const TCodeEditor& editor, EditorSide side,
                 const std::function<bool()>& save) {
    if (!editor.isModified()) {
        return true;
    }
    switch (AskAboutEdits(parent, side)) {
    case EditsChoice::Save:
        return save();
    case EditsChoice::Discard:
        return true;
    case EditsChoice::Cancel:
        break;
    }
    return false;
}

} // namespace scrivane
