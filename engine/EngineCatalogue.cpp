#include "EngineCatalogue.h"

#include "TextEncoding.h"

#include <array>

namespace scrivane {
namespace {

struct Entry {
    Text id;
    std::string_view russian;
    std::string_view english;
};

constexpr auto kEntries = std::to_array<Entry>({
    {Text::ScanningCode, "Сканирование кода...", "Scanning the code..."},
    {Text::ScanningTimersAndThreadType,
     "Сканирование на предмет таймеров и статус-текстов, а также выяснение типа потока "
     "(миссия/обычный)...",
     "Scanning for timers and status texts, and finding out the thread type (mission/plain)..."},
    {Text::FillingVariableList, "Заполнение списка переменных...",
     "Filling in the variable list..."},
    {Text::Converting, "Преобразование...", "Converting..."},

    {Text::MissingEndAfterVar, "Отсутствует ключ. слово end после var!",
     "Missing keyword end after var!"},
    {Text::StrayKeywordBefore, "Постороннее ключ. слово \"", "Stray keyword \""},
    {Text::StrayKeywordAfter, "\" внутри блока объявления переменных!",
     "\" inside the variable declaration block!"},
    {Text::FoundGlobalVariable, "  Обнаружена глобальная переменная ", "  Found global variable "},
    {Text::FoundLocalVariable, "  Обнаружена локальная переменная ", "  Found local variable "},
    {Text::VariableSize, " с размером ", " of size "},
    {Text::FoundGlobalArray, "  Обнаружен глобальный массив ", "  Found global array "},
    {Text::FoundLocalArray, "  Обнаружен локальный массив ", "  Found local array "},
    {Text::ArraySize, " с размером ", " of "},
    {Text::ArraySlots, " слотов", " slots"},

    {Text::TooManyTimers, "Слишком много таймеров! Замените их вруную.",
     "Too many timers! Replace them by hand."},
    {Text::FoundTimer, "Найден таймер ", "Found timer "},
    {Text::TooManyStatusTexts, "Слишком много статус-текстов! Замените их вруную.",
     "Too many status texts! Replace them by hand."},
    {Text::FoundStatusText, "Найден статус-текст ", "Found status text "},
    {Text::WillBeReplacedBy, ". Он будет заменён на ", ". It will be replaced by "},
    {Text::ThreadTypeMission, "Тип потока: миссионный", "Thread type: mission"},
    {Text::ThreadTypePlain, "Тип потока: обычный", "Thread type: plain"},

    {Text::FoundOpcode, "Найден опкод ", "Found opcode "},
    {Text::OpcodeReplaced, "Опкод заменён на Cleo-вариант опкода",
     "Opcode replaced by its CLEO variant"},
    {Text::OpcodeKept, "Опкод пропущен", "Opcode left as it is"},
    {Text::OpcodeDeleted, "Опкод удалён", "Opcode deleted"},
    {Text::ThreadCreationCaption, "Заменить? (Создание потока)", "Replace? (Thread creation)"},
    {Text::ThreadCreationFound, "Найден опкод создания простого потока (Строка ",
     "Found an opcode that creates a plain thread (line "},
    {Text::ThreadCreationWhy,
     " Этот опкод не работает в Cleo-скриптах, т.к. каждый скрипт - отдельный и единственный "
     "поток.",
     " This opcode does not work in CLEO scripts, since each script is a single thread of its "
     "own."},
    {Text::ScriptNameLabel, "Имя Cleo-скрипта:", "CLEO script name:"},
    {Text::ChoseReplace, "Выбрано действие: заменить на Cleo-вариант опкода",
     "Action chosen: replace with the CLEO variant of the opcode"},
    {Text::ChoseKeep, "Выбрано действие: ничего не делать", "Action chosen: do nothing"},
    {Text::ChoseDelete, "Выбрано действие: удалить строчку", "Action chosen: delete the line"},
    {Text::CsScriptBefore, "Скрипт ", "Script "},
    {Text::CsScriptAfter,
     " с расширением .cs CLEO запустит и сам при старте игры: этот поток будет работать дважды",
     " has the extension .cs, so CLEO also starts it by itself when the game starts: this "
     "thread will run twice"},
    {Text::UndefinedLabelBefore, "Метка @", "Label @"},
    {Text::UndefinedLabelAfter, " нигде в исходном коде не определена: SB не скомпилирует скрипт",
     " is defined nowhere in the source: SB will not compile the script"},

    {Text::MissionInMissionBefore, "Нельзя запустить миссию из миссии! (",
     "A mission cannot be started from a mission! ("},
    {Text::MissionInMissionAfter, ") Возможно, вы скопировали миссию вместе со стартером.",
     ") Perhaps you copied the mission together with its starter."},
    {Text::MissionStartCaption, "Заменить? (Старт миссии)", "Replace? (Mission start)"},
    {Text::MissionStartFound, "Найден опкод старта миссии (Строка ",
     "Found an opcode that starts a mission (line "},
    {Text::MissionStartWhy, " Этот опкод не используется для старта Cleo-миссий.",
     " This opcode is not used to start CLEO missions."},
    {Text::MissionNameLabel, "Имя Cleo-миссии:", "CLEO mission name:"},

    {Text::NotHexBefore, "Строка \"", "The text \""},
    {Text::NotHexAfter, "\" не является hex-значением!", "\" is not a hex value!"},
    {Text::Variable, "Переменная ", "Variable "},
    {Text::BeyondSlotLimit, " выходит за пределы 65536 слотов",
     " goes beyond the limit of 65536 slots"},
    {Text::FallsInSlot, " попадает в слот ", " falls in slot "},
    {Text::FallsInSlots, " попадает в слоты ", " falls in slots "},
    {Text::ThreadSlotsOnly, ", а потоку CLEO доступны только слоты 0..31",
     ", but a CLEO thread can use only slots 0..31"},
    {Text::MissionSlotsOnly, ", а миссии CLEO доступны только слоты 0..1023",
     ", but a CLEO mission can use only slots 0..1023"},

    {Text::SourceEmpty, "Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк",
     "The source is empty: it contains nothing but spaces and line ends"},
    {Text::SourceNulBytes, "Исходный код похож на двоичный файл: в нём есть нулевые байты",
     "The source looks like a binary file: it contains NUL bytes"},
    {Text::SourceControlBytes,
     "Исходный код похож на двоичный файл: в нём много управляющих символов",
     "The source looks like a binary file: it contains many control characters"},
});

// An id added without its entry, out of order, or with a form left empty stops the build.
consteval bool EveryTextInOrderInBothLanguages() {
    if (kEntries.size() != kTextCount) {
        return false;
    }
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& entry = kEntries[i];
        if (entry.id != static_cast<Text>(i) || entry.russian.empty() || entry.english.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextInOrderInBothLanguages());

} // namespace

std::string_view CatalogueText(Text id, TextLanguage language) {
    const Entry& entry = kEntries[static_cast<std::size_t>(id)];
    return language == TextLanguage::English ? entry.english : entry.russian;
}

std::string CatalogueText(Text id, TextLanguage language, TextEncoding encoding) {
    const std::string_view utf8 = CatalogueText(id, language);
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8);
}

} // namespace scrivane
