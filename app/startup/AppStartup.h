// Start-up: the application's title, icon, font and language, then every window created once, in
// order: Form1, DialogCreateThread, FormAbout and the never-shown Form2.
#pragma once

#include "window/WindowSettings.h"

#include <QWidget>
#include <memory>

class QApplication;

namespace scrivane {

class TForm1;
class TDialogCreateThread;
class TFormAbout;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

struct TApplicationWindows {
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TDialogCreateThread> DialogCreateThread;
    std::unique_ptr<TFormAbout> FormAbout;
    std::unique_ptr<TForm2> Form2;

    TApplicationWindows();
    ~TApplicationWindows();
    TApplicationWindows(TApplicationWindows&&) noexcept;
    TApplicationWindows& operator=(TApplicationWindows&&) noexcept;
    TApplicationWindows(const TApplicationWindows&) = delete;
    TApplicationWindows& operator=(const TApplicationWindows&) = delete;
};

// The application's name and version, which need no display.
void NameApplication();
// NameApplication, then the icon, the fonts, and the translations of the windows and of Qt's own
// dialogs into `language` (see AppLanguage.h).
void InitialiseApplication(QApplication& application,
                           TextLanguage language = TextLanguage::Russian);
TApplicationWindows CreateApplicationWindows(TStartSettings start = {});

} // namespace scrivane
