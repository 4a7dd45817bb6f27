// TForm1 saving like an editor: each side remembers the file its text came from or was last
// saved to, Ctrl+S saves there, and every save says so on the status line. The "Сохранить..."
// buttons always ask.
#include "boxes/ErrorBox.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "files/ResultName.h"
#include "tabs/ConversionTab.h"
#include "window/UnitMain.h"

#include <QFileInfo>
#include <QPushButton>

namespace scrivane {

void TForm1::SaveSideKey(bool resultSide, bool askName) {
    const QPushButton* button = resultSide ? TabOptimize->Button4 : TabOptimize->Button3;
    if (button->isEnabled()) {
        SaveSide(resultSide, askName);
    }
}

bool TForm1::SaveSide(bool resultSide, bool askName) {
    TCodeEditor& editor = resultSide ? *SynEdit2() : *SynEdit1();
    const QString known = resultSide ? resultFile_ : sourceFile_;
    if (!askName && !known.isEmpty()) {
        bool saved = false;
        RunCommand(this, [this, &editor, &known, &saved] {
            SaveEditor(editor, known);
            saved = true;
        });
        return saved;
    }
    const QString proposed =
        resultSide && known.isEmpty()
            ? ResultFileBeside(sourceFile_,
                               session_ ? session_->DeliveredType() : ScriptType::Thread)
            : known;
    return SaveFrom(editor, proposed);
}

bool TForm1::SaveFrom(TCodeEditor& editor, const QString& proposed) {
    bool saved = false;
    RunCommand(this, [this, &editor, &proposed, &saved] {
        const QString path = Files->RunSaveDialog(proposed);
        if (!path.isEmpty()) {
            SaveEditor(editor, path);
            saved = true;
        }
    });
    return saved;
}

void TForm1::SaveEditor(TCodeEditor& editor, const QString& path) {
    SaveEditorTo(editor, path);
    if (&editor == SynEdit1()) {
        SourceFileNamed(path);
    } else {
        resultFile_ = path;
    }
    //: %1: the name of the file saved, without its folder
    TabOptimize->ShowStatus(tr("Сохранено: %1").arg(QFileInfo(path).fileName()));
}

} // namespace scrivane
