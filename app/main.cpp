#include "language/AppLanguage.h"
#include "startup/AppStartup.h"
#include "startup/StartArguments.h"
#include "window/UnitMain.h"
#include "window/WindowSettings.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

struct Start {
    scrivane::TStartArguments arguments;
    scrivane::TWindowSettings remembered;
    scrivane::TextLanguage language;
};

// --help and --version are answered, and wrong arguments refused, before any window system is
// needed: a terminal without a display can still ask. They speak the window's language, which
// the settings read here tell.
Start ReadStart(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    scrivane::NameApplication();
    scrivane::TWindowSettings remembered = scrivane::TWindowSettings::ForUser();
    const scrivane::TextLanguage language =
        scrivane::ResolveLanguage(remembered.Get(scrivane::remembered::kLanguage));
    scrivane::InstallTranslations(core, language);
    QCommandLineParser parser;
    scrivane::DescribeStartArguments(parser);
    parser.process(core);
    return {scrivane::ReadStartArguments(parser), std::move(remembered), language};
}

} // namespace

int main(int argc, char* argv[]) {
    Start start = ReadStart(argc, argv);
    const scrivane::TStartArguments& arguments = start.arguments;
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application, start.language);
    const scrivane::TApplicationWindows windows =
        scrivane::CreateApplicationWindows({std::move(start.remembered), arguments.builderFolder});
    windows.Form1->show();
    // A file named on the command line opens in the source editor, as "Открыть..." would.
    if (!arguments.file.isEmpty()) {
        windows.Form1->OpenSourceFile(arguments.file);
    }
    return QApplication::exec();
}
