#include "AppStartup.h"
#include "StartArguments.h"
#include "UnitMain.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// --help and --version are answered, and wrong arguments refused, before any window system is
// needed: a terminal without a display can still ask.
scrivane::TStartArguments ReadArguments(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    scrivane::NameApplication();
    QCommandLineParser parser;
    scrivane::DescribeStartArguments(parser);
    parser.process(core);
    return scrivane::ReadStartArguments(parser);
}

} // namespace

int main(int argc, char* argv[]) {
    const scrivane::TStartArguments arguments = ReadArguments(argc, argv);
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application);
    const scrivane::TApplicationWindows windows = scrivane::CreateApplicationWindows(
        {scrivane::TWindowSettings::ForUser(), arguments.builderFolder});
    windows.Form1->show();
    // A file named on the command line opens in the source editor, as "Открыть..." would.
    if (!arguments.file.isEmpty()) {
        windows.Form1->OpenSourceFile(arguments.file);
    }
    return QApplication::exec();
}
