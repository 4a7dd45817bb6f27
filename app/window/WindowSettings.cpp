/*
 * Keeps the window's settings in an INI store held by a pointer that may be null: reads then give
 * an invalid QVariant, which Get turns into the setting's default, and writes are dropped.
 * Restoring and saving handle the same pair, the window geometry and the splitter's right share.
 */
#include "window/WindowSettings.h"

#include "tabs/SnapSplitter.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace scrivane {

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TWindowSettings::TWindowSettings() = default;
TWindowSettings::~TWindowSettings() = default;
TWindowSettings::TWindowSettings(TWindowSettings&&) noexcept = default;
TWindowSettings& TWindowSettings::operator=(TWindowSettings&&) noexcept = default;

TWindowSettings::TWindowSettings(const QString& fileName)
    : store_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

TWindowSettings TWindowSettings::ForUser() {
    TWindowSettings settings;
    settings.store_ =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Scrivane"), QStringLiteral("Scrivane"));
    return settings;
}

QVariant TWindowSettings::Read(const char* key) const {
    return store_ ? store_->value(QString::fromLatin1(key)) : QVariant();
}

void TWindowSettings::Write(const char* key, const QVariant& value) {
    if (store_) {
        store_->setValue(QString::fromLatin1(key), value);
    }
}

void TWindowSettings::RestoreWindow(QWidget& window, TSnapSplitter& splitter) const {
    if (!store_) {
        return;
    }
    // Qt refuses an empty or unreadable byte array, so a first start and a damaged value both end
    // in FitToScreen.
    if (!window.restoreGeometry(Get(remembered::kGeometry))) {
        FitToScreen(window);
    }
    if (const std::optional<double> share = Get(remembered::kResultShare)) {
        splitter.SetRightShare(*share);
    }
}

// The first start: about two thirds of the screen, in its middle.
void TWindowSettings::FitToScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    QRect fitted(QPoint(), available.size() * 2 / 3);
    // The screen limit comes last and so wins over the window's present size. With 1920x1040
    // available, two thirds are 1280x693; a window now 1000x800 becomes 1280x800.
    fitted.setSize(fitted.size().expandedTo(window.size()).boundedTo(available.size()));
    fitted.moveCenter(available.center());
    window.setGeometry(fitted);
}

void TWindowSettings::SaveWindow(const QWidget& window, const TSnapSplitter& splitter) {
    Set(remembered::kGeometry, window.saveGeometry());
    // Wrapped because Set deduces one T from both arguments, and this setting's T is
    // optional<double>.
    Set(remembered::kResultShare, std::optional(splitter.RightShare()));
}

} // namespace scrivane
