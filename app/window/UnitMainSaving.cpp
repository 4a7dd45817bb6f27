// TForm1 saving like an editor: each side remembers the file its text came from or was last
// saved to, Ctrl+S saves there, and every save says so on the status line. The "Сохранить..."
// buttons always ask.
#include "boxes/ErrorBox.h"
#include "editor/CodeEditor.h"
#include "entries/EntryView.h"
#include "files/FileCommands.h"
#include "files/ResultName.h"
#include "tabs/ConversionTab.h"
#include "window/UnitMain.h"

#include <QDir>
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
    // An entry point shown in the source editor is not the source file's text.
    const QString known = resultSide ? resultFile_ : Entries->Shown() ? QString() : sourceFile_;
    if (!askName && !known.isEmpty()) {
        bool saved = false;
        RunCommand(this, [this, &editor, &known, &saved] {
            SaveEditor(editor, known);
            saved = true;
        });
        return saved;
    }
    const QString proposed = resultSide && known.isEmpty() ? ResultFileToPropose() : known;
    return SaveFrom(editor, proposed);
}

QString TForm1::ResultFileToPropose() const {
    if (resultName_.isEmpty()) {
        return ResultFileBeside(sourceFile_,
                                session_ ? session_->DeliveredType() : ScriptType::Thread);
    }
    return sourceFile_.isEmpty() ? resultName_
                                 : QFileInfo(sourceFile_).absoluteDir().filePath(resultName_);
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
    if (&editor == SynEdit2()) {
        resultFile_ = path;
    } else if (!Entries->Shown()) {
        SourceFileNamed(path);
    }
    //: %1: the name of the file saved, without its folder
    TabOptimize->ShowStatus(tr("Сохранено: %1").arg(QFileInfo(path).fileName()));
}

} // namespace scrivane
