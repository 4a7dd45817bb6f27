#include "startup/StartArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace scrivane {
namespace {

const QString kBuilderDirOption = QStringLiteral("builder-dir");

} // namespace

void DescribeStartArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "StartArguments", "Scrivane: преобразование потока или миссии SB в скрипт CLEO."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kBuilderDirOption,
         QCoreApplication::translate("StartArguments",
                                     "Читать keywords.txt и CustomVariables.ini из папки DIR "
                                     "только при этом запуске: папка SB из \"Настройки\" не "
                                     "меняется, DIR не запоминается."),
         QStringLiteral("DIR")});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("StartArguments", "Файл, открываемый в левом редакторе."),
        QStringLiteral("[FILE]"));
}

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
