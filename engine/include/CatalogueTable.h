// The form every catalogue of fixed texts takes, the engine's and the outline's: one entry per
// id, in the ids' order, each in Russian, the program's own language, and in English, handed
// out in the run's encoding.
#pragma once

#include "ConversionHost.h"
#include "TextEncoding.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace scrivane {

template <typename Id>
struct CatalogueEntry {
    Id id;
    std::string_view russian;
    std::string_view english;
};

// Whether `entries` hold the ids 0..idCount-1 in order, each in both languages. A catalogue
// asserts it, so that an id added without its entry, out of order, or with a form left empty
// stops the build.
template <typename Id, std::size_t N>
consteval bool EveryTextInOrderInBothLanguages(const std::array<CatalogueEntry<Id>, N>& entries,
                                               std::size_t idCount) {
    if (N != idCount) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const CatalogueEntry<Id>& entry = entries[i];
        if (entry.id != static_cast<Id>(i) || entry.russian.empty() || entry.english.empty()) {
            return false;
        }
    }
    return true;
}

// The text of `id` in UTF-8.
template <typename Id, std::size_t N>
constexpr std::string_view CatalogueEntryText(const std::array<CatalogueEntry<Id>, N>& entries,
                                              Id id, TextLanguage language) {
    const CatalogueEntry<Id>& entry = entries[static_cast<std::size_t>(id)];
    return language == TextLanguage::English ? entry.english : entry.russian;
}

// The text of `id` in `encoding`.
template <typename Id, std::size_t N>
std::string CatalogueEntryText(const std::array<CatalogueEntry<Id>, N>& entries, Id id,
                               TextLanguage language, TextEncoding encoding) {
    const std::string_view utf8 = CatalogueEntryText(entries, id, language);
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8);
}

} // namespace scrivane
