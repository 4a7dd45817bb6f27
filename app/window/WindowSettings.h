// What the window remembers between starts: its place, size and the editors' shares, the
// builder folder, the source files opened last, whether the editors' lines are linked and
// numbered, and the language chosen. The conversion options are never remembered. Without a store
// nothing is read or written, which is what tests and the screenshots need.
#pragma once

#include "language/AppLanguage.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace scrivane {

class TSnapSplitter;

class TWindowSettings {
public:
    // Remembers nothing.
    TWindowSettings();
    // Kept in the INI file `fileName`.
    explicit TWindowSettings(const QString& fileName);
    ~TWindowSettings();
    TWindowSettings(TWindowSettings&&) noexcept;
    TWindowSettings& operator=(TWindowSettings&&) noexcept;
    TWindowSettings(const TWindowSettings&) = delete;
    TWindowSettings& operator=(const TWindowSettings&) = delete;

    // The user's own settings file of the application.
    static TWindowSettings ForUser();

    // "" stands for the working directory.
    [[nodiscard]] QString BuilderFolder() const;
    void SetBuilderFolder(const QString& folder);

    // Without a remembered place and size (the first start), the window takes about two thirds
    // of its screen.
    void RestoreWindow(QWidget& window, TSnapSplitter& splitter) const;
    void SaveWindow(const QWidget& window, const TSnapSplitter& splitter);

    // The most recent first.
    [[nodiscard]] QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& paths);

    // On at the first start.
    [[nodiscard]] bool LinkLines() const;
    void SetLinkLines(bool on);

    // Off at the first start.
    [[nodiscard]] bool Numbering() const;
    void SetNumbering(bool on);

    // System at the first start.
    [[nodiscard]] LanguageChoice Language() const;
    void SetLanguage(LanguageChoice choice);

private:
    static void FitToScreen(QWidget& window);

    std::unique_ptr<QSettings> store_;
};

// What one start brings to the main window.
struct TStartSettings {
    TWindowSettings remembered;
    // `scrivane --builder-dir DIR`: the builder folder of this start only, never remembered.
    std::optional<QString> builderFolder;
};

} // namespace scrivane
