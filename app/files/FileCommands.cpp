/*
 * Builds the two file dialogs and moves text between files and an editor. Opening reads bytes,
 * decodes them and hands the editor both the text and the format found; saving encodes the text in
 * the editor's format and replaces the file only after a full write. Failures travel as
 * ECommandError, while a cancelled dialog is just an empty path.
 */
#include "files/FileCommands.h"

#include "boxes/ErrorBox.h"
#include "editor/CodeEditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};

QStringList Filters() {
    return {Texts::tr("Текст (*.txt)"), Texts::tr("Все файлы (*)")};
}

QFileDialog* MakeDialog(QWidget* window, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setNameFilters(Filters());
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::ReadOnly, false);
    // Neither the dialog nor SaveEditorTo asks before an existing file is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    // The handler below looks for completers among the dialog's child widgets, which only Qt's own
    // dialog has.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setSizeGripEnabled(true);
    // The name field's completion list is a pop-up of its own: left open when Enter takes the
    // typed name, it would outlive the dialog and swallow the window's next click.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            completer->popup()->hide();
        }
    });
    return dialog;
}

QString RunDialog(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog->selectedFiles().constFirst();
    // Leaves the chosen name in the dialog, which is what its next run offers.
    dialog->selectFile(path);
    return path;
}

QString FullPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

TFileCommands::TFileCommands(QWidget* window)
    : OpenDialog1(MakeDialog(window, "OpenDialog1", QFileDialog::AcceptOpen)),
      SaveDialog1(MakeDialog(window, "SaveDialog1", QFileDialog::AcceptSave)) {
    // A name typed without a suffix gets this one: "notes" comes back as "notes.txt".
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
}

QString TFileCommands::RunOpenDialog() {
    return RunDialog(OpenDialog1);
}

QString TFileCommands::RunSaveDialog(const QString& proposed) {
    if (!proposed.isEmpty()) {
        SaveDialog1->setDirectory(QFileInfo(proposed).absolutePath());
        SaveDialog1->selectFile(proposed);
        // Under the "*.txt" filter a proposed "a.cs" would not show in the file list, so the
        // dialog switches to all files.
        if (QFileInfo(proposed).suffix() != QStringLiteral("txt")) {
            SaveDialog1->selectNameFilter(Filters().constLast());
        }
    }
    return RunDialog(SaveDialog1);
}

QByteArray ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ECommandError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath(path), file.errorString()));
    }
    return file.readAll();
}

void SetFileText(TCodeEditor& editor, const QByteArray& bytes) {
    const DecodedText decoded =
        DecodeTextFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // SaveEditorTo encodes with this format, so it has to come from the same bytes as the text.
    editor.SetFileFormat(decoded.format);
    editor.SetPlainText(decoded.text);
}

void LoadFileInto(TCodeEditor& editor, const QString& path) {
    // The read finishes before SetFileText starts, so when it throws, the editor still has its old
    // text and format.
    SetFileText(editor, ReadTextFile(path));
}

void SaveEditorTo(TCodeEditor& editor, const QString& path) {
    UnencodableChar unencodable;
    // Encoding comes before the file is opened: a character the encoding lacks ends the save with
    // nothing written.
    const auto bytes = EncodeTextFile(editor.PlainText(), editor.FileFormat(), &unencodable);
    if (!bytes) {
        throw ECommandError(DescribeUnencodable(unencodable, editor.FileFormat().encoding) +
                            Texts::tr("; файл не сохранён"));
    }
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes->size());
    // The chain stops at the first failure, so commit, which puts the new file in place of the
    // old, is reached only after every byte was accepted. Without it QSaveFile discards its
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes->data(), size) != size ||
        !file.commit()) {
        throw ECommandError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(FullPath(path), file.errorString()));
    }
    // Cleared only after the commit, because SettleEdits takes an unmodified editor as one whose
    // text may be dropped.
    editor.setModified(false);
}

} // namespace scrivane
