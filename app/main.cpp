#include "AppStartup.h"
#include "ErrorBox.h"
#include "FileCommands.h"
#include "StartArguments.h"
#include "UnitMain.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application);
    QCommandLineParser parser;
    scrivane::DescribeStartArguments(parser);
    parser.process(application);
    const scrivane::TStartArguments arguments = scrivane::ReadStartArguments(parser);
    const scrivane::TApplicationWindows windows = scrivane::CreateApplicationWindows(
        {scrivane::TWindowSettings::ForUser(), arguments.builderFolder});
    windows.Form1->show();
    // A file named on the command line opens in the source editor, as "Открыть..." would.
    if (!arguments.file.isEmpty()) {
        scrivane::RunCommand(windows.Form1.get(), [&] {
            scrivane::LoadFileInto(*windows.Form1->SynEdit1(), arguments.file);
        });
    }
    return QApplication::exec();
}
