#include "window/WindowSettings.h"

#include "tabs/SnapSplitter.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace scrivane {
namespace {

const QString kBuilderFolderKey = QStringLiteral("builder/folder");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kShareKey = QStringLiteral("window/resultShare");
const QString kRecentFilesKey = QStringLiteral("files/recent");
const QString kLinkLinesKey = QStringLiteral("editors/linkLines");
const QString kNumberingKey = QStringLiteral("editors/numbering");
const QString kLanguageKey = QStringLiteral("window/language");

} // namespace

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

void TWindowSettings::RestoreWindow(QWidget& window, TSnapSplitter& splitter) const {
    if (!store_) {
        return;
    }
    if (!window.restoreGeometry(store_->value(kGeometryKey).toByteArray())) {
        FitToScreen(window);
    }
    bool known = false;
    const double share = store_->value(kShareKey).toDouble(&known);
    if (known) {
        splitter.SetRightShare(share);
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
    fitted.setSize(fitted.size().expandedTo(window.size()).boundedTo(available.size()));
    fitted.moveCenter(available.center());
    window.setGeometry(fitted);
}

QStringList TWindowSettings::RecentFiles() const {
    return store_ ? store_->value(kRecentFilesKey).toStringList() : QStringList();
}

void TWindowSettings::SetRecentFiles(const QStringList& paths) {
    if (store_) {
        store_->setValue(kRecentFilesKey, paths);
    }
}

void TWindowSettings::SaveWindow(const QWidget& window, const TSnapSplitter& splitter) {
    if (!store_) {
        return;
    }
    store_->setValue(kGeometryKey, window.saveGeometry());
    store_->setValue(kShareKey, splitter.RightShare());
}

bool TWindowSettings::LinkLines() const {
    return store_ ? store_->value(kLinkLinesKey, true).toBool() : true;
}

void TWindowSettings::SetLinkLines(bool on) {
    if (store_) {
        store_->setValue(kLinkLinesKey, on);
    }
}

bool TWindowSettings::Numbering() const {
    return store_ && store_->value(kNumberingKey, false).toBool();
}

void TWindowSettings::SetNumbering(bool on) {
    if (store_) {
        store_->setValue(kNumberingKey, on);
    }
}

LanguageChoice TWindowSettings::Language() const {
    return store_ ? LanguageChoiceFromKey(store_->value(kLanguageKey).toString())
                  : LanguageChoice::System;
}

void TWindowSettings::SetLanguage(LanguageChoice choice) {
    if (store_) {
        store_->setValue(kLanguageKey, LanguageChoiceKey(choice));
    }
}

} // namespace scrivane
