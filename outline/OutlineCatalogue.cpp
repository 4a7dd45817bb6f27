#include "OutlineCatalogue.h"

#include "TextEncoding.h"

#include <array>
#include <string_view>

namespace scrivane {
namespace {

struct Entry {
    OutlineText id;
    std::string_view russian;
    std::string_view english;
};

constexpr auto kEntries = std::to_array<Entry>({
    {OutlineText::SharedGlobalBefore, "Глобальная переменная ", "Global variable "},
    {OutlineText::SharedGlobalWith, " используется и в ", " is also used by "},
    {OutlineText::SharedGlobalAfter,
     ": в CLEO-скрипте она станет собственной переменной скрипта и перестанет делить "
     "значение с остальными",
     ": in the CLEO script it becomes a variable of its own and no longer shares its value with "
     "the rest"},
    {OutlineText::StartsThreadBefore, "Здесь запускается поток @", "Thread @"},
    {OutlineText::StartsThreadAfter, ": ему нужен свой скрипт",
     " is started here: it needs a script of its own"},
    {OutlineText::DuplicateBefore, "Метка @", "Label @"},
    {OutlineText::DuplicateLines, " определена дважды, в строках ", " is defined twice, on lines "},
    {OutlineText::DuplicateAnd, " и ", " and "},
    {OutlineText::DuplicateAfter, ": действует первое определение",
     ": the first definition counts"},
});

// An id added without its entry, out of order, or with a form left empty stops the build.
consteval bool EveryTextInOrderInBothLanguages() {
    if (kEntries.size() != kOutlineTextCount) {
        return false;
    }
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& entry = kEntries[i];
        if (entry.id != static_cast<OutlineText>(i) || entry.russian.empty() ||
            entry.english.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextInOrderInBothLanguages());

} // namespace

std::string OutlineCatalogueText(OutlineText id, TextLanguage language, TextEncoding encoding) {
    const Entry& entry = kEntries[static_cast<std::size_t>(id)];
    const std::string_view utf8 = language == TextLanguage::English ? entry.english : entry.russian;
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8);
}

} // namespace scrivane
