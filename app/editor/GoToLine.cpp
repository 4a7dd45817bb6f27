#include "editor/GoToLine.h"

#include "editor/CodeEditor.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GoToLine)
};

// Wide enough for the title to show whole.
constexpr int kDialogWidth = 280;

} // namespace

void AskGoToLine(QWidget* parent, TCodeEditor& editor) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    const int count = editor.lines();
    QInputDialog dialog(parent);
    dialog.setWindowTitle(Texts::tr("Переход к строке"));
    //: %1: the number of lines in the editor
    dialog.setLabelText(Texts::tr("Номер строки (1–%1):").arg(count));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, count);
    dialog.setIntValue(line + 1);
    dialog.resize(kDialogWidth, dialog.sizeHint().height());
    if (dialog.exec() == QDialog::Accepted) {
        editor.ShowLine(dialog.intValue());
        editor.setFocus(Qt::OtherFocusReason);
    }
}

} // namespace scrivane
