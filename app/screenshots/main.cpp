// Drives the program's own windows on an example thread and saves a picture of each tab: the
// source is opened, "Преобразовать" pressed, every question answered with OK. Then a whole
// script: one of its threads chosen in the list of entry points and converted ("entries"). In
// English (`en`) the pictures' names end in "-en".
// Usage: scrivane-screenshots THREAD_FILE OUTPUT_DIR [ru|en] [WHOLE_SCRIPT ENTRY] (run from the
// folder with the builder files)
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "entries/EntryView.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "tabs/ConversionTab.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

// One pass is not enough, because handling an event can post further ones, such as a layout that
// then asks for a repaint. processEvents returns once nothing is pending, so the twenty passes
// don't wait for timers that are not yet due.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
}

// Settling first lets a tab switch or a resize reach the widget before it is grabbed. A failed
// write is only reported, and the remaining pictures are still taken.
void Save(QWidget& widget, const QString& path) {
    Settle();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

// Opens the whole script, chooses the entry point and converts it.
void ShowEntry(scrivane::TForm1& form, const QString& path, const QString& label) {
    form.PageControl1->setCurrentIndex(0);
    form.OpenSourceFile(path);
    const std::vector<scrivane::EntryRow>& rows = form.Entries->Current()->Rows();
    for (std::size_t entry = 0; entry < rows.size(); ++entry) {
        if (rows[entry].label == label) {
            form.Entries->Choose(static_cast<int>(entry));
        }
    }
    form.TabOptimize->BtnOptimize->click();
    while (form.Running()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3 || args.size() > 6 || args.size() == 5) {
        std::fprintf(stderr, "usage: scrivane-screenshots THREAD_FILE OUTPUT_DIR [ru|en] "
                             "[WHOLE_SCRIPT ENTRY]\n");
        return 2;
    }
    const QDir out(args[2]);
    const bool english = args.size() >= 4 && args[3] == QLatin1String("en");
    const QString suffix = english ? QStringLiteral("-en.png") : QStringLiteral(".png");
    scrivane::InitialiseApplication(application, english ? scrivane::TextLanguage::English
                                                         : scrivane::TextLanguage::Russian);
    const scrivane::TApplicationWindows windows = scrivane::CreateApplicationWindows();
    scrivane::TForm1& form = *windows.Form1;
    form.resize(900, 560);
    form.show();
    scrivane::LoadFileInto(*form.SynEdit1(), args[1]);
    form.TabOptimize->ChNumeration->click();

    bool dialogSaved = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog =
            qobject_cast<scrivane::TDialogCreateThread*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (!dialogSaved) {
            Save(*dialog, out.filePath(QStringLiteral("dialog") + suffix));
            dialogSaved = true;
        }
        dialog->Button1->click();
    });
    answer.start(100);
    form.TabOptimize->BtnOptimize->click();
    while (form.Running()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    answer.stop();

    static const char* const kNames[] = {"tab-conversion", "tab-info", "tab-report",
                                         "tab-settings"};
    Save(form, out.filePath(QStringLiteral("tab-alert") + suffix));
    for (int tab = 0; tab < 4; ++tab) {
        form.PageControl1->setCurrentIndex(tab);
        Save(form, out.filePath(QString::fromLatin1(kNames[tab]) + suffix));
    }
    if (args.size() == 6) {
        ShowEntry(form, args[4], args[5]);
        Save(form, out.filePath(QStringLiteral("entries") + suffix));
    }
    return 0;
}
