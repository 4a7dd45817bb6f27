// TForm1 and the builder folder: reading its reference tables, saying which files are missing
// at once and before every run, and remembering the folder.
#include "entries/EntryView.h"
#include "files/MissingTablesNotice.h"
#include "tabs/SettingsTab.h"
#include "window/UnitMain.h"

#include <QFileInfo>

namespace scrivane {

void TForm1::SetBuilderFolder(const QString& folder) {
    builder_.SetFolder(folder);
    settings_.Set(remembered::kBuilderFolder, folder);
    LoadBuilderTables();
    // Line opcodes come from keywords.txt.
    if (!Entries->Shown()) {
        Entries->WholeTextReplaced(tables_, QFileInfo(sourceFile_).fileName());
    }
}

void TForm1::LoadBuilderTables() {
    TabOptions->ShowBuilderFolder(builder_.Folder());
    builder_.Load(tables_);
    if (!builder_.Complete()) {
        ShowMissingTables(this, builder_);
    }
}

bool TForm1::ConfirmRunWithoutTables() {
    return builder_.Complete() || AskRunWithoutTables(this, builder_);
}

} // namespace scrivane
