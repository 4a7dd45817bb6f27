// What the window remembers between starts: its place, size and the editors' shares, the
// builder folder, the source files opened last, whether the editors' lines are linked and
// numbered, the editors' zoom and the language chosen. The conversion options are never
// remembered. Without a store nothing is read or written, which is what tests and the
// screenshots need.
#pragma once

#include "language/AppLanguage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace scrivane {

class TSnapSplitter;

// One remembered setting: its key in the settings file, its type and its value until one is
// remembered.
template <typename T>
struct TSetting {
    const char* key;
    T byDefault;
};

// Every setting the window remembers. The keys, and how each type is written (TSettingCodec),
// are the ones earlier versions wrote, so that a user's settings file is read the same.
namespace remembered {
// "" stands for the working directory.
inline const TSetting<QString> kBuilderFolder{"builder/folder", {}};
// Nothing at the first start.
inline const TSetting<QByteArray> kGeometry{"window/geometry", {}};
inline const TSetting<std::optional<double>> kResultShare{"window/resultShare", std::nullopt};
// The most recent first.
inline const TSetting<QStringList> kRecentFiles{"files/recent", {}};
inline const TSetting<bool> kLinkLines{"editors/linkLines", true};
// The editors' zoom (TCodeEditor::Zoom).
inline const TSetting<int> kEditorZoom{"editors/zoom", 0};
// "Нумерация": both editors' line numbers.
inline const TSetting<bool> kNumbering{"editors/numbering", false};
inline const TSetting<LanguageChoice> kLanguage{"window/language", LanguageChoice::System};
} // namespace remembered

// How a value of type T is written to the settings file and read back; a value that cannot be
// read back as T gives the setting's default. Strings, lists, bytes and flags are Qt's own.
template <typename T>
struct TSettingCodec {
    static QVariant Encode(const T& value) { return QVariant::fromValue(value); }
    static T Decode(const QVariant& stored, const T& /*byDefault*/) { return stored.value<T>(); }
};

template <>
struct TSettingCodec<std::optional<double>> {
    static QVariant Encode(const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    }
    static std::optional<double> Decode(const QVariant& stored,
                                        const std::optional<double>& byDefault) {
        bool known = false;
        const double value = stored.toDouble(&known);
        return known ? std::optional(value) : byDefault;
    }
};

// A language by the word the settings tab's list keeps for it.
template <>
struct TSettingCodec<LanguageChoice> {
    static QVariant Encode(LanguageChoice value) { return LanguageChoiceKey(value); }
    static LanguageChoice Decode(const QVariant& stored, LanguageChoice /*byDefault*/) {
        return LanguageChoiceFromKey(stored.toString());
    }
};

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

    // The remembered value, or the setting's default when none is (or nothing is remembered).
    template <typename T>
    [[nodiscard]] T Get(const TSetting<T>& setting) const {
        const QVariant stored = Read(setting.key);
        return stored.isValid() ? TSettingCodec<T>::Decode(stored, setting.byDefault)
                                : setting.byDefault;
    }

    template <typename T>
    void Set(const TSetting<T>& setting, const T& value) {
        Write(setting.key, TSettingCodec<T>::Encode(value));
    }

    // Without a remembered place and size (the first start), the window takes about two thirds
    // of its screen.
    void RestoreWindow(QWidget& window, TSnapSplitter& splitter) const;
    void SaveWindow(const QWidget& window, const TSnapSplitter& splitter);

private:
    // Invalid when nothing is kept under `key`.
    [[nodiscard]] QVariant Read(const char* key) const;
    void Write(const char* key, const QVariant& value);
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
