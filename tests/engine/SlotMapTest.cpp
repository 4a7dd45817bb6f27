/*
 * Checks the bookkeeping behind slot numbers: reserving fixed runs, finding the first free run
 * that is long enough, and telling which array a local number falls into. Within a map test the
 * order of calls matters, because each run taken changes where the later ones can go.
 */
#include "EngineErrors.h"
#include "LocalArrays.h"
#include "LocalFree.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

const EngineText kTx(TextEncoding::Utf8, TextLanguage::Russian);

TEST(LocalFree, FreshMapAndFirstFit) {
    TLocalFree map;
    ASSERT_EQ(map.SlotCount(), 34);
    EXPECT_TRUE(map.Slots()[32] && map.Slots()[33]);
    for (int i = 0; i < 32; ++i) {
        map.ReserveRun(i, 1, "x", kTx);
    }
    map.ReserveRun(38, 2, "38@s", kTx);
    ASSERT_EQ(map.SlotCount(), 40);
    EXPECT_EQ(map.AllocateRun(6, "$A", kTx), 40); // 34..37 is too short
    EXPECT_EQ(map.AllocateRun(4, "$B", kTx), 34);
    // A run of no slots takes nothing and answers 0, although slot 0 is occupied.
    EXPECT_EQ(map.AllocateRun(0, "$C", kTx), 0);
    EXPECT_EQ(map.SlotCount(), 46);
}

TEST(LocalFree, RunNeverEndsBeyondTheLastSlot) {
    TLocalFree map;
    map.ReserveRun(65535, 1, "65535@", kTx);
    EXPECT_EQ(map.SlotCount(), 65536);
    try {
        map.ReserveRun(65536, 1, "65536@", kTx);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Переменная 65536@ выходит за пределы 65536 слотов");
    }
    // Reserving over slots already taken is allowed, here 65535. It fills the map, so the next
    // allocation must fail without growing it.
    map.ReserveRun(0, 65536, "0@", kTx);
    EXPECT_THROW((void)map.AllocateRun(1, "$X", kTx), EConvertError);
    EXPECT_EQ(map.SlotCount(), 65536);
}

TEST(LocalFree, FirstFitSeesSlotsLeftBehindByEarlierSizes) {
    TLocalFree map;
    EXPECT_EQ(map.AllocateRun(2, "a", kTx), 0);
    EXPECT_EQ(map.AllocateRun(1, "b", kTx), 2);
    map.ReserveRun(4, 1, "4@", kTx);
    // Slot 3 is a gap of one, too short for two; "d" must still find it afterwards.
    EXPECT_EQ(map.AllocateRun(2, "c", kTx), 5);
    EXPECT_EQ(map.AllocateRun(1, "d", kTx), 3);
    EXPECT_EQ(map.AllocateRun(1, "e", kTx), 7);
}

// Pairs are base and count. The highest base below the number wins, and an array does not enclose
// its own first slot: 11 belongs to 10, not to 11. Size 1 encloses nothing.
TEST(LocalArrays, HighestEnclosingPlainArray) {
    LocalArrays arrays;
    arrays.Build({{3, 4}, {5, 1}, {10, 3}, {0, 100}, {11, 2}});
    const struct {
        std::int64_t n;
        bool found;
        std::int64_t base;
    } cases[] = {{0, false, -1}, {4, true, 3},  {6, true, 3},  {7, true, 0},    {11, true, 10},
                 {12, true, 11}, {13, true, 0}, {99, true, 0}, {100, false, -1}};
    for (const auto& c : cases) {
        const EnclosingArray a = arrays.Find(c.n);
        EXPECT_EQ(a.found, c.found) << c.n;
        EXPECT_EQ(a.base, c.base) << c.n;
        EXPECT_EQ(a.offset, c.found ? c.n - c.base : -1) << c.n;
    }
}

} // namespace
} // namespace scrivane
