#include "AppLanguage.h"
#include "AppStartup.h"
#include "StartArguments.h"
#include "UnitMain.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// --help and --version are answered, and wrong arguments refused, before any window system is
// needed: a terminal without a display can still ask. They speak the window's language.
scrivane::TStartArguments ReadArguments(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    scrivane::NameApplication();
    scrivane::InstallTranslations(
        core, scrivane::ResolveLanguage(scrivane::TWindowSettings::ForUser().Language()));
    QCommandLineParser parser;
    scrivane::DescribeStartArguments(parser);
    parser.process(core);
    return scrivane::ReadStartArguments(parser);
}

} // namespace

int main(int argc, char* argv[]) {
    const scrivane::TStartArguments arguments = ReadArguments(argc, argv);
    QApplication application(argc, argv);
    scrivane::TWindowSettings remembered = scrivane::TWindowSettings::ForUser();
    scrivane::InitialiseApplication(application, scrivane::ResolveLanguage(remembered.Language()));
    const scrivane::TApplicationWindows windows =
        scrivane::CreateApplicationWindows({std::move(remembered), arguments.builderFolder});
    windows.Form1->show();
    // A file named on the command line opens in the source editor, as "Открыть..." would.
    if (!arguments.file.isEmpty()) {
        windows.Form1->OpenSourceFile(arguments.file);
    }
    return QApplication::exec();
}
