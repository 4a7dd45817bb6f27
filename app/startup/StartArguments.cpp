/*
 * Declares the window's command line and turns a parsed one into TStartArguments.
 * DescribeStartArguments must fill the parser before the caller parses, and ReadStartArguments
 * reads it afterwards; both use one constant for the folder option's name.
 */
#include "startup/StartArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartArguments)
};

const QString kBuilderDirOption = QStringLiteral("builder-dir");

} // namespace

void DescribeStartArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Texts::tr("Scrivane: преобразование потока или миссии SB в скрипт CLEO."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kBuilderDirOption,
                      Texts::tr("Читать keywords.txt и CustomVariables.ini из папки DIR "
                                "только при этом запуске: папка SB из \"Настройки\" не "
                                "меняется, DIR не запоминается."),
                      QStringLiteral("DIR")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 Texts::tr("Файл, открываемый в левом редакторе."),
                                 QStringLiteral("[FILE]"));
}

// Only the first positional argument counts, and it is kept as typed. The folder is made absolute:
// started in /home/u, "sb" gives /home/u/sb. Without the option builderFolder stays empty.
TStartArguments ReadStartArguments(const QCommandLineParser& parser) {
    TStartArguments arguments;
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        arguments.file = files.constFirst();
    }
    if (parser.isSet(kBuilderDirOption)) {
        arguments.builderFolder =
            QDir::toNativeSeparators(QDir(parser.value(kBuilderDirOption)).absolutePath());
    }
    return arguments;
}

} // namespace scrivane
