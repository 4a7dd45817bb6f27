#include "AppStartup.h"
#include "ErrorBox.h"
#include "FileCommands.h"
#include "UnitMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application);
    const scrivane::TApplicationWindows windows = scrivane::CreateApplicationWindows();
    windows.Form1->show();
    // A file named on the command line opens in the source editor, as "Открыть..." would.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        scrivane::RunCommand(windows.Form1.get(), [&] {
            scrivane::LoadFileInto(*windows.Form1->SynEdit1(), arguments.at(1));
        });
    }
    return QApplication::exec();
}
