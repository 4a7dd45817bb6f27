// Which language the window speaks: Russian, its own, or English, the translation of it. The
// choice in "Настройки" is remembered and takes effect at the next start, because every window
// is made once, with its texts, at start-up.
#pragma once

#include "ConversionHost.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace scrivane {

// What "Настройки" offers; kept in the settings file by its key.
enum class LanguageChoice : std::uint8_t { System, Russian, English };

[[nodiscard]] QString LanguageChoiceKey(LanguageChoice choice);
// An unknown or missing key is System.
[[nodiscard]] LanguageChoice LanguageChoiceFromKey(const QString& key);

// `uiLanguages` in the system's order of preference (QLocale::uiLanguages()): the first of them
// that is English or Russian wins; none of them, or a C or POSIX locale, means Russian.
[[nodiscard]] TextLanguage ResolveLanguage(LanguageChoice choice, const QStringList& uiLanguages,
                                           bool cLocale);
// The same for this system.
[[nodiscard]] TextLanguage ResolveLanguage(LanguageChoice choice);

// Installs the window's and Qt's own translations for `language` into `application`, in place of
// those an earlier call installed, and makes it the default locale, so that numbers and Qt's
// dialogs follow too, and the system's messages where the system has that language. Call it
// before any other thread runs: it sets the process's LC_MESSAGES. Translators are process-wide,
// and so is the language they speak: WindowLanguage() tells it from then on.
void InstallTranslations(QCoreApplication& application, TextLanguage language);
// The translation of a window text into `language`, whichever language the window speaks.
[[nodiscard]] QString TranslatedInto(TextLanguage language, const char* context,
                                     const char* source);
// Russian until InstallTranslations says otherwise.
[[nodiscard]] TextLanguage WindowLanguage();
// The locale of WindowLanguage(), for numbers in the window's texts.
[[nodiscard]] QLocale WindowLocale();

} // namespace scrivane

Q_DECLARE_METATYPE(scrivane::LanguageChoice)
