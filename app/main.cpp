#include "AppStartup.h"
#include "UnitMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application);
    const scrivane::TApplicationWindows windows = scrivane::CreateApplicationWindows();
    windows.Form1->show();
    return QApplication::exec();
}
