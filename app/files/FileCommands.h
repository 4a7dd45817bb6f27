// Opening and saving the editors' files: OpenDialog1 and SaveDialog1 (one of each for both
// editors, so each proposes the name last chosen in it), reading with the encoding and
// line-end rules, and saving atomically so a failed save leaves the old file whole. A dialog's
// name completion goes with the dialog.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDialog;
class QWidget;

namespace scrivane {

class TCodeEditor;

class TFileCommands {
public:
    explicit TFileCommands(QWidget* window);

    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;

    // The chosen file, or an empty text when the dialog was cancelled. A non-empty `proposed`
    // is the name the save dialog offers; otherwise it offers the name last chosen in it.
    QString RunOpenDialog();
    QString RunSaveDialog(const QString& proposed = {});
};

// Both throw ECommandError ("Cannot open file ...", "Cannot create file ...") and leave the
// editor or the file as it was. Either way, a successful one leaves the editor unmodified.
void LoadFileInto(TCodeEditor& editor, const QString& path);
// LoadFileInto in two steps, for a caller that looks at the bytes in between.
[[nodiscard]] QByteArray ReadTextFile(const QString& path);
void SetFileText(TCodeEditor& editor, const QByteArray& bytes);
void SaveEditorTo(TCodeEditor& editor, const QString& path);

} // namespace scrivane
