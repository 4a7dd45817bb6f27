#include "language/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <clocale>
#include <memory>

namespace scrivane {
namespace {

const QString kEnglishCatalogue = QStringLiteral("scrivane_en");
const QString kCatalogueFolder = QStringLiteral(":/i18n");

struct ChoiceKey {
    LanguageChoice choice;
    const char* key;
};

constexpr std::array<ChoiceKey, 3> kKeys{{
    {LanguageChoice::System, "system"},
    {LanguageChoice::Russian, "ru"},
    {LanguageChoice::English, "en"},
}};

// Set once at start-up, before any window exists, and read on the window's thread only.
TextLanguage windowLanguage = TextLanguage::Russian;

// The application owns the translators it is given; the name tells them from others'.
const QString kTranslatorName = QStringLiteral("ScrivaneTranslator");

void InstallTranslator(QCoreApplication& application, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(&application);
    translator->setObjectName(kTranslatorName);
    if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator.release());
    }
}

// The system's own messages, such as why a file cannot be opened (strerror), are in the
// language of LC_MESSAGES, which the system's locale sets. The first name the system knows wins;
// with none of them the messages stay as they were.
void SetSystemMessagesLanguage(TextLanguage language) {
#ifndef LC_MESSAGES
    // Windows has no such category: its messages are in the language of the system.
    static_cast<void>(language);
#else
    const auto names = language == TextLanguage::English
                           ? std::array<const char*, 2>{"C.UTF-8", "C"}
                           : std::array<const char*, 2>{"ru_RU.UTF-8", "ru_RU.CP1251"};
    for (const char* name : names) {
        if (std::setlocale(LC_MESSAGES, name) != nullptr) {
            return;
        }
    }
#endif
}

// Deleting a translator takes it out of the application.
void RemoveTranslators(QCoreApplication& application) {
    qDeleteAll(application.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly));
}

} // namespace

QString LanguageChoiceKey(LanguageChoice choice) {
    for (const auto& [known, key] : kKeys) {
        if (known == choice) {
            return QString::fromLatin1(key);
        }
    }
    return {};
}

LanguageChoice LanguageChoiceFromKey(const QString& key) {
    for (const auto& [choice, known] : kKeys) {
        if (key == QLatin1String(known)) {
            return choice;
        }
    }
    return LanguageChoice::System;
}

TextLanguage ResolveLanguage(LanguageChoice choice, const QStringList& uiLanguages, bool cLocale) {
    if (choice != LanguageChoice::System) {
        return choice == LanguageChoice::English ? TextLanguage::English : TextLanguage::Russian;
    }
    if (cLocale) {
        return TextLanguage::Russian;
    }
    for (const QString& tag : uiLanguages) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::English) {
            return TextLanguage::English;
        }
        if (language == QLocale::Russian) {
            return TextLanguage::Russian;
        }
    }
    return TextLanguage::Russian;
}

TextLanguage ResolveLanguage(LanguageChoice choice) {
    const QLocale system = QLocale::system();
    const bool cLocale = system.language() == QLocale::C || system.name() == QLatin1String("C");
    return ResolveLanguage(choice, system.uiLanguages(), cLocale);
}

void InstallTranslations(QCoreApplication& application, TextLanguage language) {
    RemoveTranslators(application);
    windowLanguage = language;
    QLocale::setDefault(WindowLocale());
    SetSystemMessagesLanguage(language);
    if (language == TextLanguage::English) {
        // The window's texts are written in Russian; Qt's own are English already.
        InstallTranslator(application, kEnglishCatalogue, kCatalogueFolder);
    } else {
        InstallTranslator(application, QStringLiteral("qt_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

QString TranslatedInto(TextLanguage language, const char* context, const char* source) {
    QTranslator english;
    if (language == TextLanguage::English && english.load(kEnglishCatalogue, kCatalogueFolder)) {
        return english.translate(context, source);
    }
    return QString::fromUtf8(source);
}

TextLanguage WindowLanguage() {
    return windowLanguage;
}

QLocale WindowLocale() {
    return QLocale(windowLanguage == TextLanguage::English ? QLocale::English : QLocale::Russian);
}

} // namespace scrivane
