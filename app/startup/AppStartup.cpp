#include "startup/AppStartup.h"

#include "Version.h"
#include "boxes/UnitDialogCreateThread.h"
#include "language/AppLanguage.h"
#include "window/AppIcons.h"
#include "window/UnitAbout.h"
#include "window/UnitMain.h"

#include <QApplication>

namespace scrivane {
namespace {

// The forms were laid out for MS Sans Serif at 11 pixels. Windows and Wine have it as a bitmap
// face with Cyrillic only on Russian systems; Tahoma, drawn to its measures, is on every Windows
// and in Wine's fonts, with Cyrillic. Where it is missing, the free faces stand in.
#ifdef Q_OS_WIN
constexpr const char* kFormsFont = "Tahoma";
#else
constexpr const char* kFormsFont = "MS Sans Serif";
#endif

} // namespace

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
        QString::fromLatin1(kFormsFont),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
    QFont font(QString::fromLatin1(kFormsFont));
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
