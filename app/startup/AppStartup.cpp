#include "startup/AppStartup.h"

#include "Version.h"
#include "boxes/UnitDialogCreateThread.h"
#include "language/AppLanguage.h"
#include "window/AppIcons.h"
#include "window/UnitAbout.h"
#include "window/UnitMain.h"

#include <QApplication>

namespace scrivane {

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    move(177, 111);
    resize(383, 287);
}

TApplicationWindows::TApplicationWindows() = default;
TApplicationWindows::~TApplicationWindows() = default;
TApplicationWindows::TApplicationWindows(TApplicationWindows&&) noexcept = default;
TApplicationWindows& TApplicationWindows::operator=(TApplicationWindows&&) noexcept = default;

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Scrivane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

void InitialiseApplication(QApplication& application, TextLanguage language) {
    NameApplication();
    QApplication::setWindowIcon(ApplicationIcon());
    // The forms were laid out for these Windows fonts; the nearest free faces stand in.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
    InstallTranslations(application, language);
}

TApplicationWindows CreateApplicationWindows(TStartSettings start) {
    TApplicationWindows windows;
    windows.Form1 = std::make_unique<TForm1>(nullptr, std::move(start));
    windows.DialogCreateThread = std::make_unique<TDialogCreateThread>(windows.Form1.get());
    windows.FormAbout = std::make_unique<TFormAbout>(windows.Form1.get());
    windows.Form2 = std::make_unique<TForm2>();
    windows.Form1->SetWindows(windows.DialogCreateThread.get(), windows.FormAbout.get());
    return windows;
}

} // namespace scrivane
