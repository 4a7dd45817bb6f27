// The reserved-word table and the letter-sum lookup that consults it.
#include "TokenTable.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace scrivane::test {
namespace {

// One filled slot of the table: the letter sum and the words that share it. Words with equal sums
// are told apart by comparing them one after another, which is why their order matters.
struct SlotRow {
    int hash;
    std::vector<TSynSannySyn::ReservedWord> words; // in test order
};

// Built on the first call and shared by the tests below. Rows stay in ascending order of their
// sum, because the size check takes the last row as the highest slot. "JF" is 10 + 6 and "FADE" is
// 6 + 1 + 4 + 5, so both stand in slot 16.
const std::vector<SlotRow>& ExpectedSlots() {
    static const std::vector<SlotRow> rows = {
        {15, {{"IF", tkKey}}},
        {16, {{"JF", tkKey}, {"FADE", tkKey}}},
        {19, {{"AND", tkKey}}},
        {23, {{"END", tkKey}}},
        {33, {{"OR", tkKey}}},
        {35, {{"TO", tkKey}}},
        {37, {{"HEX", tkKey}}},
        {39, {{"FOR", tkKey}}},
        {41, {{"FADING", tkKey}, {"VAR", tkKey}, {"ELSE", tkKey}}},
        {43, {{"FALSE", tkKey}}},
        {47, {{"THEN", tkKey}}},
        {49, {{"NOT", tkKey}}},
        {53, {{"WAIT", tkKey}}},
        {56, {{"THREAD", tkKey}}},
        {57, {{"WHILE", tkKey}, {"GOTO", tkKey}}},
        {60, {{"JUMP", tkKey}}},
        {64, {{"GOSUB", tkKey}, {"TRUE", tkKey}}},
        {65, {{"REPEAT", tkKey}}},
        {71, {{"CONST", tkKey}}},
        {76, {{"UNTIL", tkKey}}},
        {91, {{"DOWNTO", tkKey}}},
        {96, {{"SynEdit", tkTest}, {"RETURN", tkKey}}},
        {110, {{"END_THREAD", tkKey}}},
        {112, {{"UNKNOWN", tkKey}}},
        {116, {{"SHAKE_CAMERA", tkKey}}},
        {132, {{"ELSE_JUMP", tkKey}}},
        {139, {{"CREATE_THREAD", tkKey}}},
        {155, {{"SET_WEATHER", tkKey}}},
        {178, {{"END_THREAD_NAMED", tkKey}}},
        {195, {{"CREATE_THREAD_WB", tkKey}}},
        {201, {{"MISSION_CLEANUP", tkKey}}},
        {203, {{"SELECT_INTERIOR", tkKey}}},
        {207, {{"START_MISSION", tkKey}}},
        {227, {{"SET_WB_CHECK_TO", tkKey}}},
        {238, {{"WASTED_OR_BUSTED", tkKey}}},
        {375, {{"INCREMENT_MISSION_ATTEMPTS", tkKey}}},
    };
    return rows;
}

// Letters count 1..26 in either case and "_" 31, as the hash adds them.
int LetterSum(std::string_view word) {
    // "END_THREAD" gives 23 for "END", 31 for the underscore and 56 for "THREAD", 110 in all. Any
    // other character adds nothing.
    int sum = 0;
    for (const char c : word) {
        if (c >= 'A' && c <= 'Z') {
            sum += c - 'A' + 1;
        } else if (c >= 'a' && c <= 'z') {
            sum += c - 'a' + 1;
        } else if (c == '_') {
            sum += 31;
        }
    }
    return sum;
}

// Checks the expected rows themselves, so a mistyped sum fails here instead of looking like a
// lexer error in the tests that follow.
TEST(ReservedWordTable, EverySlotNumberIsTheSumOfItsWords) {
    std::size_t words = 0;
    for (const auto& row : ExpectedSlots()) {
        for (const auto& entry : row.words) {
            EXPECT_EQ(LetterSum(entry.word), row.hash) << entry.word;
            ++words;
        }
    }
    // The fixed counts catch a row or word dropped from the list. A new reserved word needs both
    // the row and these numbers changed.
    EXPECT_EQ(ExpectedSlots().size(), 36u);
    EXPECT_EQ(words, 42u);
    // Slots are numbered from 0, so the highest sum, 375, needs 376 of them.
    EXPECT_EQ(ExpectedSlots().back().hash + 1, TSynSannySyn::kReservedSlots);
}

TEST(ReservedWordTable, HoldsExactlyTheListedWordsInTestOrder) {
    const TSynSannySyn lexer;
    std::set<int> filled;
    for (const auto& row : ExpectedSlots()) {
        SCOPED_TRACE(testing::Message() << "slot " << row.hash);
        filled.insert(row.hash);
        const auto& slot = lexer.ReservedWordSlot(row.hash);
        // A wrong count ends the test before the loop indexes words the slot does not have.
        ASSERT_EQ(slot.count, row.words.size());
        for (std::size_t i = 0; i < row.words.size(); ++i) {
            EXPECT_EQ(slot.words[i].word, row.words[i].word);
            EXPECT_EQ(slot.words[i].kind, row.words[i].kind);
        }
    }
    // The slots without a row must be empty, so a word added to the lexer alone fails too.
    for (int hash = 0; hash < TSynSannySyn::kReservedSlots; ++hash) {
        if (!filled.contains(hash)) {
            EXPECT_EQ(lexer.ReservedWordSlot(hash).count, 0u) << "slot " << hash;
        }
    }
}

TEST(ReservedWordTable, EveryWordIsFoundInAnyLetterCase) {
    TSynSannySyn lexer;
    for (const auto& row : ExpectedSlots()) {
        for (const auto& entry : row.words) {
            // Three spellings are tried: as listed, all lower case, and with the letters at odd
            // positions lowered, which turns "GOTO" into "GoTo".
            std::string lower(entry.word);
            std::string mixed(entry.word);
            for (std::size_t i = 0; i < lower.size(); ++i) {
                // tolower is defined only for values of unsigned char and EOF, hence the cast
                // before the call.
                lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
                if (i % 2 == 1) {
                    mixed[i] = lower[i];
                }
            }
            for (const std::string& form : {std::string(entry.word), lower, mixed}) {
                lexer.SetLine(form, 0);
                EXPECT_EQ(lexer.ReservedWordLookup(0), entry.kind) << form;
            }
        }
    }
}

// `keyLength` is the length of the leading run of letters and underscores, whether or not that run
// is a reserved word: 3 for "vAr2", 7 for "return_1".
struct LookupCase {
    std::string_view word;
    TokenKind kind;
    std::int32_t keyLength;
};

// The run decides, not the whole word: "return1" is looked up as "return", while "return_1" is
// looked up as "return_" with the sum 127 and is not found. "FI" reaches the slot of "IF", where
// only the comparison of letters rejects it. With an X added, the longest word sums to 399, past
// the last slot, and must not be read from the table.
TEST(ReservedWordLookup, ClassifiesByTheLeadingLettersAndUnderscores) {
    const LookupCase cases[] = {
        {"var", tkKey, 3},
        {"VAR", tkKey, 3},
        {"Var", tkKey, 3},
        {"vAr2", tkKey, 3},
        {"variable", tkIdentifier, 8}, // sum 70, an empty slot
        {"array", tkIdentifier, 5},
        {"of", tkIdentifier, 2},
        {"int", tkIdentifier, 3},
        {"Integer", tkIdentifier, 7},
        {"Float", tkIdentifier, 5},
        {"FI", tkIdentifier, 2}, // the sum of "IF"
        {"SynEdit", tkTest, 7},
        {"SYNEDIT", tkTest, 7},
        {"synedit1", tkTest, 7},
        {"return", tkKey, 6},
        {"Return", tkKey, 6},
        {"return1", tkKey, 6},
        {"return_1", tkIdentifier, 7},
        {"wait0", tkKey, 4},
        {"increment_mission_attempts", tkKey, 26},
        {"INCREMENT_MISSION_ATTEMPTSX", tkIdentifier, 27}, // sum 399
        {"_", tkIdentifier, 1},
        {"else_jump", tkKey, 9},
        {"ELSE_JUMPX", tkIdentifier, 10},
        {"end\x80", tkKey, 3},
        {"fading", tkKey, 6}, // first of three words in slot 41
        {"else", tkKey, 4},   // last of them
    };
    // One lexer serves all the cases, so a length or kind left from the word before would show.
    TSynSannySyn lexer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        lexer.SetLine(c.word, 0);
        EXPECT_EQ(lexer.ReservedWordLookup(0), c.kind);
        EXPECT_EQ(lexer.KeyLength(), c.keyLength);
    }
}

TEST(ReservedWordLookup, LooksUpTheWordAtTheGivenPosition) {
    TSynSannySyn lexer;
    // The lookup starts at offset 3, past the digits and the blank, and the length is counted from
    // there.
    lexer.SetLine("12 goto", 0);
    EXPECT_EQ(lexer.ReservedWordLookup(3), tkKey);
    EXPECT_EQ(lexer.KeyLength(), 4);
}

// The letter sum of a word of 70 million underscores passes the range of a 32-bit integer.
TEST(ReservedWordLookup, HugeWordIsAnIdentifier) {
    // 70,000,000 times 31 is 2,170,000,000, above the 2,147,483,647 a signed 32-bit integer holds.
    // A sum that wrapped could turn negative or land on a valid slot.
    const std::string word(70'000'000, '_');
    TSynSannySyn lexer;
    lexer.SetLine(word, 1);
    // SetLine alone has scanned the word. It must come out as one token of full length, not cut
    // where the sum grows too large.
    EXPECT_EQ(lexer.GetTokenKindValue(), tkIdentifier);
    EXPECT_EQ(lexer.TokenView().size(), word.size());
}

} // namespace
} // namespace scrivane::test
