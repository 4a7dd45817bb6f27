// Reserved words: a word is filed under the sum of its letters' values (A..Z and a..z count
// 1..26, "_" 31); only the few words under that sum are compared, without regard to case.
#include "AsciiCase.h"
#include "ByteBlocks.h"
#include "Sanny.h"

#include <algorithm>

namespace scrivane {
namespace {

// Compile-time tables built from one word list feed the keyword test at run time. The scanner's
// word rule first checks a word's first letter and key length against the start bits, and goes on
// to ClassifyKey when they match. ClassifyKey turns the key's letter sum into a slot number and
// compares the words there, giving tkIdentifier when none matches.
struct WordEntry {
    std::string_view word;
    TokenKind kind;
};

// In test order within each hash slot: "SynEdit" is tested before "RETURN" (both 96).
constexpr WordEntry kReservedWords[] = {
    {"IF", tkKey},
    {"JF", tkKey},
    {"FADE", tkKey},
    {"AND", tkKey},
    {"END", tkKey},
    {"OR", tkKey},
    {"TO", tkKey},
    {"HEX", tkKey},
    {"FOR", tkKey},
    {"FADING", tkKey},
    {"VAR", tkKey},
    {"ELSE", tkKey},
    {"FALSE", tkKey},
    {"THEN", tkKey},
    {"NOT", tkKey},
    {"WAIT", tkKey},
    {"THREAD", tkKey},
    {"WHILE", tkKey},
    {"GOTO", tkKey},
    {"JUMP", tkKey},
    {"GOSUB", tkKey},
    {"TRUE", tkKey},
    {"REPEAT", tkKey},
    {"CONST", tkKey},
    {"UNTIL", tkKey},
    {"DOWNTO", tkKey},
    {"SynEdit", tkTest},
    {"RETURN", tkKey},
    {"END_THREAD", tkKey},
    {"UNKNOWN", tkKey},
    {"SHAKE_CAMERA", tkKey},
    {"ELSE_JUMP", tkKey},
    {"CREATE_THREAD", tkKey},
    {"SET_WEATHER", tkKey},
    {"END_THREAD_NAMED", tkKey},
    {"CREATE_THREAD_WB", tkKey},
    {"MISSION_CLEANUP", tkKey},
    {"SELECT_INTERIOR", tkKey},
    {"START_MISSION", tkKey},
    {"SET_WB_CHECK_TO", tkKey},
    {"WASTED_OR_BUSTED", tkKey},
    {"INCREMENT_MISSION_ATTEMPTS", tkKey},
};

// Comes to 26, from INCREMENT_MISSION_ATTEMPTS. MakeReservedStarts indexes 32 entries by word
// length, so a word of 32 letters or more would not fit there.
constexpr std::int32_t kLongestReservedWord = [] {
    std::size_t longest = 0;
    for (const auto& entry : kReservedWords) {
        longest = std::max(longest, entry.word.size());
    }
    return static_cast<std::int32_t>(longest);
}();

constexpr int HashOf(std::string_view word) {
    int sum = 0;
    for (const char c : word) {
        sum += kSannyChars.hashValue[static_cast<std::uint8_t>(c)];
    }
    return sum;
}

// IF goes to slot 9 + 6 = 15, while JF and FADE share slot 16. A slot holds three words and the
// highest sum in use is 375, the last slot; a fourth word in a slot or a larger sum breaks the
// constant evaluation.
constexpr std::array<TSynSannySyn::ReservedSlot, TSynSannySyn::kReservedSlots>
MakeReservedWordTable() {
    std::array<TSynSannySyn::ReservedSlot, TSynSannySyn::kReservedSlots> table{};
    for (const auto& [word, kind] : kReservedWords) {
        auto& slot = table[static_cast<std::size_t>(HashOf(word))];
        slot.words[slot.count++] = TSynSannySyn::ReservedWord{word, kind};
    }
    return table;
}

// IF sets bit 9 of entry 2, since 'I' & 0x1F is 9; 'i' gives 9 too, so either case passes.
constexpr std::array<std::uint32_t, 32> MakeReservedStarts() {
    std::array<std::uint32_t, 32> starts{};
    for (const auto& entry : kReservedWords) {
        starts[entry.word.size()] |= 1u << (static_cast<std::uint8_t>(entry.word[0]) & 0x1F);
    }
    return starts;
}

} // namespace

constexpr std::array<TSynSannySyn::ReservedSlot, TSynSannySyn::kReservedSlots>
    TSynSannySyn::kReservedWordTable = MakeReservedWordTable();

constexpr std::array<std::uint32_t, 32> TSynSannySyn::kReservedStarts = MakeReservedStarts();

TokenKind TSynSannySyn::ReservedWordLookup(std::int32_t pos) {
    const std::uint8_t* key = Bytes() + pos;
    std::int32_t keyLen = 0;
    while (kSannyChars.keyChar[key[keyLen]]) {
        ++keyLen;
    }
    return ClassifyKey(pos, keyLen);
}

TokenKind TSynSannySyn::ClassifyKey(std::int32_t pos, std::int32_t keyLen) {
    // Stored before the early returns, so KeyLength() is also right for plain identifiers.
    keyLen_ = keyLen;
    // No reserved word is longer, so a longer key needs no sum (and no sum can overflow).
    if (keyLen > kLongestReservedWord) {
        return tkIdentifier;
    }
    const std::uint8_t* key = Bytes() + pos;
    const std::int32_t sum = LetterSum(key, keyLen);
    // A key within the length limit can still sum past the table: 26 times "Z" gives 650.
    if (sum >= kReservedSlots) {
        return tkIdentifier;
    }
    const std::string_view keyText(reinterpret_cast<const char*>(key),
                                   static_cast<std::size_t>(keyLen));
    const auto& slot = kReservedWordTable[static_cast<std::size_t>(sum)];
    for (std::size_t w = 0; w < slot.count; ++w) {
        const auto& [word, kind] = slot.words[w];
        // An equal sum proves nothing: "FI" also adds up to 15 but is not IF.
        if (SameText(word, keyText)) {
            return kind;
        }
    }
    return tkIdentifier;
}

} // namespace scrivane
