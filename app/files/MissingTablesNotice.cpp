#include "files/MissingTablesNotice.h"

#include "boxes/ErrorBox.h"
#include "boxes/QuestionBox.h"
#include "files/BuilderFolder.h"

#include <QCoreApplication>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MissingTablesNotice)
};

QStringList MissingPaths(const TBuilderFolder& folder) {
    QStringList paths;
    for (const TMissingFile& file : folder.Missing()) {
        paths << file.path;
    }
    return paths;
}

} // namespace

QString MissingTablesBoxText(const TBuilderFolder& folder) {
    QStringList lines;
    for (const TMissingFile& file : folder.Missing()) {
        lines << ErrorBoxText(file.error);
    }
    // Started from the desktop's menu, the working directory is rarely the builder's folder.
    if (folder.Folder().isEmpty()) {
        lines << Texts::tr("Папку SB можно указать на вкладке \"Настройки\" (\"Папка SB\").");
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowMissingTables(QWidget* parent, const TBuilderFolder& folder) {
    ShowErrorBox(parent, MissingTablesBoxText(folder));
}

bool AskRunWithoutTables(QWidget* parent, const TBuilderFolder& folder) {
    const QStringList paths = MissingPaths(folder);
    //: %1: the full paths of the builder files that could not be read, one a line
    QString text = Texts::tr("Файлы SB не прочитаны:\n%1\nПреобразовать без них?");
    if (paths.size() == 1) {
        //: %1: the full path of the builder file that could not be read
        text = Texts::tr("Файл SB не прочитан:\n%1\nПреобразовать без него?");
    }
    return AskYesNo(parent, QStringLiteral("MissingTablesBox"),
                    text.arg(paths.join(QLatin1Char('\n'))));
}

QStringList MissingTablesReportLines(const TBuilderFolder& folder) {
    QStringList lines;
    for (const QString& path : MissingPaths(folder)) {
        lines << Texts::tr("Файл SB не прочитан: ") + path;
    }
    return lines;
}

} // namespace scrivane
