/*
 * Declares the program's command line on a parser and later reads the parsed values back into a
 * TStartArguments. The caller has to describe the arguments first, then let the parser process the
 * command line, then read; both halves share the option's name through one constant.
 */
#include "StartArguments.h"

#include <QCommandLineParser>
#include <QDir>

namespace scrivane {
namespace {

const QString kBuilderDirOption = QStringLiteral("builder-dir");

} // namespace

void DescribeStartArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Scrivane: converts a thread or mission written for the script builder into a CLEO "
        "script."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kBuilderDirOption,
                      QStringLiteral("Read keywords.txt and CustomVariables.ini from DIR for this "
                                     "start only; the folder set in \"Настройки\" stays as it "
                                     "is and DIR is not remembered."),
                      QStringLiteral("DIR")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A source file to open in the source editor."),
                                 QStringLiteral("[FILE]"));
}

TStartArguments ReadStartArguments(const QCommandLineParser& parser) {
    TStartArguments arguments;
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        // Further files on the command line are ignored.
        arguments.file = files.constFirst();
    }
    if (parser.isSet(kBuilderDirOption)) {
        // A relative DIR is resolved against the working directory at this moment, so a later
        // change of that directory does not move it.
        arguments.builderFolder =
            QDir::toNativeSeparators(QDir(parser.value(kBuilderDirOption)).absolutePath());
    }
    return arguments;
}

} // namespace scrivane
