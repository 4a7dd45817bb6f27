// The programs' allocation: large blocks start on a huge page, small ones stay with malloc,
// and both are released through the same operator delete.
#include "HugePageAllocation.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace scrivane {
namespace {

bool OnHugePage(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % kHugePage == 0;
}

TEST(HugePageAllocation, OnlyLargeBlocksAreMappedOnHugePages) {
    if (!MapsLargeBlocksToHugePages()) {
        GTEST_SKIP() << "a sanitizer brings its own allocator";
    }
    struct Case {
        std::size_t size;
        bool mapped;
    };
    for (const Case c : {Case{kHugePageBlock, true}, Case{3 * kHugePageBlock + 5, true},
                         Case{kHugePageBlock - 1, false}, Case{64, false}}) {
        std::vector<char> block(c.size, 'x');
        EXPECT_EQ(OnHugePage(block.data()), c.mapped) << c.size;
        block.back() = 'y';
        EXPECT_EQ(block.front(), 'x');
    }
}

// More large blocks alive at once than the mapping keeps track of: the rest come from malloc,
// and all are released in any order, again and again.
TEST(HugePageAllocation, BlocksPastTheTrackedOnesComeFromMalloc) {
    if (!MapsLargeBlocksToHugePages()) {
        GTEST_SKIP() << "a sanitizer brings its own allocator";
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 70; ++i) {
            blocks.push_back(std::make_unique_for_overwrite<char[]>(kHugePageBlock));
            blocks.back()[kHugePageBlock - 1] = 'z';
        }
        EXPECT_TRUE(OnHugePage(blocks.front().get()));
        EXPECT_FALSE(OnHugePage(blocks.back().get()));
        for (std::size_t i = 0; i < blocks.size(); i += 2) {
            blocks[i].reset();
        }
    }
}

} // namespace
} // namespace scrivane
