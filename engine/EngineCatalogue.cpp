/*
 * Holds the engine's fixed wording as one compile-time table and looks texts up in it by id and
 * language. Each row pairs a MessageId with its Russian text first and its English text second,
 * and a static_assert checks the table against kMessageCount during the build. Two overloads read
 * the same table: one hands out a view of the UTF-8 text, the other a string in a requested
 * encoding. EngineText calls the second for each id from 0 up to kMessageCount, so an id without a
 * row here would break every run, not just the message that needs it.
 */
#include "EngineCatalogue.h"

#include "CatalogueTable.h"

#include <array>

namespace scrivane {
namespace {

// Rows stand in the order of the MessageId enumerators, so a new id needs its row at the same
// place here. Many texts are halves of a sentence that JoinText puts together without adding
// separators, so blanks, quotes and brackets at their ends are part of the message:
// StrayKeywordBefore, the word end and StrayKeywordAfter give: Stray keyword "end" inside the
// variable declaration block! VariableSize and ArraySize have the same Russian text but differ in
// English, " of size " against " of ", which is why they are separate ids. The array takes its
// length from the rows, so no count is kept by hand.
constexpr auto kEntries = std::to_array<CatalogueEntry<MessageId>>({
    {MessageId::ScanningCode, "Сканирование кода...", "Scanning the code..."},
    {MessageId::ScanningTimersAndThreadType,
     "Сканирование на предмет таймеров и статус-текстов, а также выяснение типа потока "
     "(миссия/обычный)...",
     "Scanning for timers and status texts, and finding out the thread type (mission/plain)..."},
    {MessageId::FillingVariableList, "Заполнение списка переменных...",
     "Filling in the variable list..."},
    {MessageId::Converting, "Преобразование...", "Converting..."},

    {MessageId::MissingEndAfterVar, "Отсутствует ключ. слово end после var!",
     "Missing keyword end after var!"},
    {MessageId::StrayKeywordBefore, "Постороннее ключ. слово \"", "Stray keyword \""},
    {MessageId::StrayKeywordAfter, "\" внутри блока объявления переменных!",
     "\" inside the variable declaration block!"},
    {MessageId::FoundGlobalVariable, "  Обнаружена глобальная переменная ",
     "  Found global variable "},
    {MessageId::FoundLocalVariable, "  Обнаружена локальная переменная ",
     "  Found local variable "},
    {MessageId::VariableSize, " с размером ", " of size "},
    {MessageId::FoundGlobalArray, "  Обнаружен глобальный массив ", "  Found global array "},
    {MessageId::FoundLocalArray, "  Обнаружен локальный массив ", "  Found local array "},
    {MessageId::ArraySize, " с размером ", " of "},
    {MessageId::ArraySlots, " слотов", " slots"},

    {MessageId::TooManyTimers, "Слишком много таймеров! Замените их вруную.",
     "Too many timers! Replace them by hand."},
    {MessageId::FoundTimer, "Найден таймер ", "Found timer "},
    {MessageId::TooManyStatusTexts, "Слишком много статус-текстов! Замените их вруную.",
     "Too many status texts! Replace them by hand."},
    {MessageId::FoundStatusText, "Найден статус-текст ", "Found status text "},
    {MessageId::WillBeReplacedBy, ". Он будет заменён на ", ". It will be replaced by "},
    {MessageId::ThreadTypeMission, "Тип потока: миссионный", "Thread type: mission"},
    {MessageId::ThreadTypePlain, "Тип потока: обычный", "Thread type: plain"},

    {MessageId::FoundOpcode, "Найден опкод ", "Found opcode "},
    {MessageId::OpcodeReplaced, "Опкод заменён на Cleo-вариант опкода",
     "Opcode replaced by its CLEO variant"},
    {MessageId::OpcodeKept, "Опкод пропущен", "Opcode left as it is"},
    {MessageId::OpcodeDeleted, "Опкод удалён", "Opcode deleted"},
    {MessageId::ThreadCreationCaption, "Заменить? (Создание потока)", "Replace? (Thread creation)"},
    {MessageId::ThreadCreationFound, "Найден опкод создания простого потока (Строка ",
     "Found an opcode that creates a plain thread (line "},
    {MessageId::ThreadCreationWhy,
     " Этот опкод не работает в Cleo-скриптах, т.к. каждый скрипт - отдельный и единственный "
     "поток.",
     " This opcode does not work in CLEO scripts, since each script is a single thread of its "
     "own."},
    {MessageId::ScriptNameLabel, "Имя Cleo-скрипта:", "CLEO script name:"},
    {MessageId::ChoseReplace, "Выбрано действие: заменить на Cleo-вариант опкода",
     "Action chosen: replace with the CLEO variant of the opcode"},
    {MessageId::ChoseKeep, "Выбрано действие: ничего не делать", "Action chosen: do nothing"},
    {MessageId::ChoseDelete, "Выбрано действие: удалить строчку", "Action chosen: delete the line"},
    {MessageId::CsScriptBefore, "Скрипт ", "Script "},
    {MessageId::CsScriptAfter,
     " с расширением .cs CLEO запустит и сам при старте игры: этот поток будет работать дважды",
     " has the extension .cs, so CLEO also starts it by itself when the game starts: this "
     "thread will run twice"},
    {MessageId::UndefinedLabelBefore, "Метка @", "Label @"},
    {MessageId::UndefinedLabelAfter,
     " нигде в исходном коде не определена: SB не скомпилирует скрипт",
     " is defined nowhere in the source: SB will not compile the script"},

    {MessageId::MissionInMissionBefore, "Нельзя запустить миссию из миссии! (",
     "A mission cannot be started from a mission! ("},
    {MessageId::MissionInMissionAfter, ") Возможно, вы скопировали миссию вместе со стартером.",
     ") Perhaps you copied the mission together with its starter."},
    {MessageId::MissionStartCaption, "Заменить? (Старт миссии)", "Replace? (Mission start)"},
    {MessageId::MissionStartFound, "Найден опкод старта миссии (Строка ",
     "Found an opcode that starts a mission (line "},
    {MessageId::MissionStartWhy, " Этот опкод не используется для старта Cleo-миссий.",
     " This opcode is not used to start CLEO missions."},
    {MessageId::MissionNameLabel, "Имя Cleo-миссии:", "CLEO mission name:"},

    {MessageId::NotHexBefore, "Строка \"", "The text \""},
    {MessageId::NotHexAfter, "\" не является hex-значением!", "\" is not a hex value!"},
    {MessageId::Variable, "Переменная ", "Variable "},
    {MessageId::BeyondSlotLimit, " выходит за пределы 65536 слотов",
     " goes beyond the limit of 65536 slots"},
    {MessageId::FallsInSlot, " попадает в слот ", " falls in slot "},
    {MessageId::FallsInSlots, " попадает в слоты ", " falls in slots "},
    {MessageId::ThreadSlotsOnly, ", а потоку CLEO доступны только слоты 0..31",
     ", but a CLEO thread can use only slots 0..31"},
    {MessageId::MissionSlotsOnly, ", а миссии CLEO доступны только слоты 0..1023",
     ", but a CLEO mission can use only slots 0..1023"},

    {MessageId::SourceEmpty, "Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк",
     "The source is empty: it contains nothing but spaces and line ends"},
    {MessageId::SourceNulBytes, "Исходный код похож на двоичный файл: в нём есть нулевые байты",
     "The source looks like a binary file: it contains NUL bytes"},
    {MessageId::SourceControlBytes,
     "Исходный код похож на двоичный файл: в нём много управляющих символов",
     "The source looks like a binary file: it contains many control characters"},
});

// Stops the build when the table and the enum drift apart, for example after an id is added to
// MessageId without a row here. It has to compare with kMessageCount because to_array accepts
// whatever number of rows it is given. Count itself is the number of texts and gets no row.
static_assert(EveryTextInOrderInBothLanguages(kEntries, kMessageCount));

} // namespace

// Does no conversion, so it suits callers that want UTF-8. The result is a view that the caller
// does not own; the table and its literals last as long as the program.
std::string_view CatalogueText(MessageId id, TextLanguage language) {
    return CatalogueEntryText(kEntries, id, language);
}

// Returns a string of the caller's own, made anew on each call. Code that reports during a run
// goes through EngineText instead, which calls this once per id and then hands out the stored
// strings.
std::string CatalogueText(MessageId id, TextLanguage language, TextEncoding encoding) {
    return CatalogueEntryText(kEntries, id, language, encoding);
}

} // namespace scrivane
