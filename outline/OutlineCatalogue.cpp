/*
 * Keeps the wording of the outline's messages in one compile-time table and hands out a single
 * piece by id, language and encoding. Callers put the names and numbers between the pieces.
 */
#include "OutlineCatalogue.h"

#include "CatalogueTable.h"

#include <array>

namespace scrivane {
namespace {

// The languages may divide a sentence differently around the name: the Russian thread text says
// "is started here" before the label, the English after it. Change both pieces of such a pair
// together.
constexpr auto kEntries = std::to_array<CatalogueEntry<OutlineText>>({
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

// Runs while compiling, against the enum's count, so a new enum value needs its row here, in the
// same position.
static_assert(EveryTextInOrderInBothLanguages(kEntries, kOutlineTextCount));

} // namespace

std::string OutlineCatalogueText(OutlineText id, TextLanguage language, TextEncoding encoding) {
    return CatalogueEntryText(kEntries, id, language, encoding);
}

} // namespace scrivane
