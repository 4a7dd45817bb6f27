/*
 * Decides whether an editor's text may be dropped, asking the user when it has been modified. Of
 * the three answers, discarding permits it at once, cancelling refuses it, and saving passes on
 * what the caller's save function returns, so a failed save keeps the text too.
 */
#include "files/UnsavedEdits.h"

#include "editor/CodeEditor.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UnsavedEdits)
};

enum class EditsChoice { Save, Discard, Cancel };

QString QuestionOf(EditorSide side) {
    switch (side) {
    case EditorSide::Source:
        return Texts::tr("Исходный код изменён вручную и не сохранён. Сохранить его?");
    case EditorSide::Result:
        return Texts::tr("Результат изменён вручную и не сохранён. Сохранить его?");
    // Entry leaves the switch for the text below, which also gives the function a return value on
    // every path.
    case EditorSide::Entry:
        break;
    }
    return Texts::tr("Показанная часть файла изменена вручную, а сам файл этих изменений не "
                     "получит. Сохранить её в отдельный файл?");
}

EditsChoice AskAboutEdits(QWidget* parent, EditorSide side) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"), QuestionOf(side),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(Texts::tr("Без сохранения изменения будут потеряны."));
    QPushButton* save = box.addButton(Texts::tr("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::tr("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Esc must end in the answer that loses nothing.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return EditsChoice::Save;
    }
    // Whatever is neither of the other two buttons counts as Cancel, so the edits stay.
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
    // Reached by Cancel: the caller must leave the editor's text alone.
    return false;
}

} // namespace scrivane
