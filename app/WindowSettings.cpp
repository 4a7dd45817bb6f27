/*
 * Keeps the builder folder, the window's geometry and the splitter's state between sessions in an
 * INI store. An object without a store, whether built by default or moved from, reads as empty and
 * ignores writes, so callers need no check.
 */
#include "WindowSettings.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace scrivane {
namespace {

// Changing a key orphans the value already stored under it.
const QString kBuilderFolderKey = QStringLiteral("builder/folder");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");

} // namespace

// Defaulted here, where QSettings is a complete type: unique_ptr needs that to delete it.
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

QString TWindowSettings::BuilderFolder() const {
    return store_ ? store_->value(kBuilderFolderKey).toString() : QString();
}

void TWindowSettings::SetBuilderFolder(const QString& folder) {
    if (store_) {
        store_->setValue(kBuilderFolderKey, folder);
    }
}

void TWindowSettings::RestoreWindow(QWidget& window, QSplitter& splitter) const {
    if (!store_) {
        return;
    }
    // On a first start the stored values are empty; both calls then return false and leave the
    // widgets as they are.
    window.restoreGeometry(store_->value(kGeometryKey).toByteArray());
    splitter.restoreState(store_->value(kSplitterKey).toByteArray());
}

void TWindowSettings::SaveWindow(const QWidget& window, const QSplitter& splitter) {
    if (!store_) {
        return;
    }
    // Qt's own binary state, meant only to be read back by RestoreWindow under the same keys.
    store_->setValue(kGeometryKey, window.saveGeometry());
    store_->setValue(kSplitterKey, splitter.saveState());
}

} // namespace scrivane
