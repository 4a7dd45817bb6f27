// Every fixed text the engine makes, in Russian, the program's own language, and in English.
// Messages are joined from these fragments and names taken from the source, so a fragment's
// English form keeps its Russian form's blanks and punctuation at both ends.
#pragma once

#include "ConversionHost.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane {

// The id of each fixed text, report messages, questions and errors alike.
enum class MessageId : std::uint8_t {
    // The run's steps.
    ScanningCode,
    ScanningTimersAndThreadType,
    FillingVariableList,
    Converting,

    // Declarations and variables: "  Found global variable $X of size 1",
    // "  Found local array 2@v of 16 slots".
    MissingEndAfterVar,
    StrayKeywordBefore, // then the keyword
    StrayKeywordAfter,
    FoundGlobalVariable, // then the name, VariableSize and the size
    FoundLocalVariable,
    VariableSize,
    FoundGlobalArray, // then the name, ArraySize, the slot count and ArraySlots
    FoundLocalArray,
    ArraySize,
    ArraySlots,

    // Timers, status texts and the thread type: "Found timer $T. It will be replaced by $6693."
    TooManyTimers,
    FoundTimer, // then the name, WillBeReplacedBy, the replacement and "."
    TooManyStatusTexts,
    FoundStatusText,
    WillBeReplacedBy,
    ThreadTypeMission,
    ThreadTypePlain,

    // Thread creation: the report and the question.
    FoundOpcode, // then the source line
    OpcodeReplaced,
    OpcodeKept,
    OpcodeDeleted,
    ThreadCreationCaption,
    // Three lines: ThreadCreationFound, the line number and "):"; the source line;
    // ThreadCreationWhy.
    ThreadCreationFound,
    ThreadCreationWhy,
    ScriptNameLabel,
    ChoseReplace,
    ChoseKeep,
    ChoseDelete,
    // A thread replaced under a name ending in ".cs", which CLEO also starts by itself.
    CsScriptBefore, // then the script name
    CsScriptAfter,

    // A label reference that no line defines: "Label @NAME is defined nowhere ...".
    UndefinedLabelBefore, // then the name
    UndefinedLabelAfter,

    // Mission start: the warning inside a mission and the question.
    MissionInMissionBefore, // then the source line
    MissionInMissionAfter,
    MissionStartCaption,
    MissionStartFound, // as ThreadCreationFound, then MissionStartWhy
    MissionStartWhy,
    MissionNameLabel,

    // The run's errors and the slot budget: "Variable $X falls in slots 30..33, but ...".
    NotHexBefore, // then the text
    NotHexAfter,
    Variable, // then the name and one of the three below
    BeyondSlotLimit,
    FallsInSlot,  // then the slot and ThreadSlotsOnly or MissionSlotsOnly
    FallsInSlots, // then the first slot, "..", the last slot and the same
    ThreadSlotsOnly,
    MissionSlotsOnly,

    // Why a source does not look like one.
    SourceEmpty,
    SourceNulBytes,
    SourceControlBytes,

    Count // not a text: how many there are
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(MessageId::Count);

// The text in UTF-8.
[[nodiscard]] std::string_view CatalogueText(MessageId id, TextLanguage language);
// The text in `encoding`.
[[nodiscard]] std::string CatalogueText(MessageId id, TextLanguage language, TextEncoding encoding);

} // namespace scrivane
