#include "RecordingHost.h"

#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

struct HolderRun {
    int count;
    SlotHolderKind kind;
    const char* name;
};

using enum SlotHolderKind;

// Every kind of holder: a local array with a local written inside it, a plain local, a global
// array, globals of one and two slots, a timer global (no slot of its own) and the timers'
// slots, one of them written in the source.
constexpr std::string_view kSource = "var\r\n0@: array 3\r\n$Arr: array 2\r\nend\r\n1@ = 5@\r\n"
                                     "$G = $ARR[1]\r\ns$Txt = 'A'\r\n014E: start_timer $T 0\r\n"
                                     "32@ = 0";

TEST(SlotHolders, EverySlotNamesWhatTakesIt) {
    const struct {
        bool closeGaps;
        std::vector<HolderRun> holders;
    } cases[] = {
        {false,
         {{3, LocalArray, "0@"},
          {2, GlobalArray, "$Arr"},
          {1, Local, "5@"},
          {1, Global, "$G"},
          {2, Global, "s$Txt"},
          {23, Free, ""},
          {1, Timer, "32@"},
          {1, Timer, "33@"}}},
        // 1@ lies inside 0@ and gets no slot of its own; 32@ keeps its number.
        {true,
         {{3, LocalArray, "0@"},
          {1, Local, "5@"},
          {2, GlobalArray, "$Arr"},
          {1, Global, "$G"},
          {2, Global, "s$Txt"},
          {23, Free, ""},
          {1, Timer, "32@"},
          {1, Timer, "33@"}}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        RunOptions options;
        options.closeGaps = c.closeGaps;
        Convert(host, kSource, options);
        std::vector<SlotHolder> expected;
        for (const auto& run : c.holders) {
            expected.insert(expected.end(), static_cast<std::size_t>(run.count),
                            SlotHolder{run.kind, run.name});
        }
        ASSERT_EQ(host.slotHolders.size(), expected.size()) << c.closeGaps;
        ASSERT_EQ(host.slots.size(), expected.size()) << c.closeGaps;
        for (std::size_t s = 0; s < expected.size(); ++s) {
            EXPECT_EQ(host.slotHolders[s].kind, expected[s].kind) << c.closeGaps << " slot " << s;
            EXPECT_EQ(host.slotHolders[s].name, expected[s].name) << c.closeGaps << " slot " << s;
            EXPECT_EQ(host.slots[s], expected[s].kind != Free) << c.closeGaps << " slot " << s;
        }
    }
}

// With gaps kept, locals may share slots: a declared array wins over a local written before it,
// and the timers keep their slots under an array that reaches them.
TEST(SlotHolders, SharedSlotsGoToArraysAndTimers) {
    RecordingHost host;
    Convert(host, "31@ = 2@\r\nvar\r\n30@: array 5\r\n0@: array 3\r\nend");
    std::vector<SlotHolder> expected(35);
    for (int s : {0, 1, 2}) {
        expected[static_cast<std::size_t>(s)] = {LocalArray, "0@"};
    }
    for (int s : {30, 31, 34}) {
        expected[static_cast<std::size_t>(s)] = {LocalArray, "30@"};
    }
    expected[32] = {Timer, "32@"};
    expected[33] = {Timer, "33@"};
    ASSERT_EQ(host.slotHolders.size(), expected.size());
    for (std::size_t s = 0; s < expected.size(); ++s) {
        EXPECT_EQ(host.slotHolders[s].kind, expected[s].kind) << s;
        EXPECT_EQ(host.slotHolders[s].name, expected[s].name) << s;
    }
}

// The holders come with the slots the script may use, which the thread type sets.
TEST(SlotHolders, ComeWithTheScriptsSlotBudget) {
    for (const auto& [scriptType, budget] :
         {std::pair{ScriptType::Thread, 32}, std::pair{ScriptType::Mission, 1024}}) {
        RecordingHost host;
        RunOptions options;
        options.autoDetect = false;
        options.scriptType = scriptType;
        Convert(host, kSource, options);
        EXPECT_EQ(host.slotBudget, budget) << static_cast<int>(scriptType);
    }
}

} // namespace
} // namespace scrivane::test
