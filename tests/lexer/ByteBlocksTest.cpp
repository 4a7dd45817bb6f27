// The block classifier against its byte-at-a-time reference, and the letter sum.
#include "ByteBlocks.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace scrivane::test {
namespace {

// Every byte value at every lane, among neighbours that change from block to block.
std::array<std::uint8_t, 32> BlockWith(int value, unsigned lane, std::uint32_t& seed) {
    // The seed is passed by reference and moves on 32 steps per call, which is what makes
    // successive blocks differ. Its unsigned arithmetic wraps by design, and the byte is taken
    // from the top because the low bits of such a generator repeat quickly.
    std::array<std::uint8_t, 32> block{};
    for (auto& b : block) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    // Must follow the fill, which would otherwise overwrite the chosen value.
    block[lane] = static_cast<std::uint8_t>(value);
    return block;
}

// Covers 256 values at 16 positions, 4096 blocks. The fixed start seed gives the same blocks on
// each run, so a failure can be repeated.
TEST(ByteBlocks, VectorClassesMatchTheByteLoop) {
    std::uint32_t seed = 1;
    for (int value = 0; value < 256; ++value) {
        for (unsigned lane = 0; lane < 16; ++lane) {
            const auto block = BlockWith(value, lane, seed);
            const BlockBits got = ClassifyBlock(block.data());
            const BlockBits want = ScalarBlockBits(block.data());
            ASSERT_EQ(got.digits, want.digits) << value << " at " << lane;
            ASSERT_EQ(got.hex, want.hex) << value << " at " << lane;
            ASSERT_EQ(got.key, want.key) << value << " at " << lane;
            ASSERT_EQ(got.ident, want.ident) << value << " at " << lane;
            for (const char stopChar : {'\0', '}', '\'', '"'}) {
                const auto stop = static_cast<std::uint8_t>(stopChar);
                ASSERT_EQ(StopBits(block.data(), stop), ScalarStopBits(block.data(), stop))
                    << value << " at " << lane << " stop " << int{stop};
            }
        }
    }
}

// The key is the first 26 characters; the text after it would change the sum if too much were
// read. For length 3, "Inc" gives 9 + 14 + 3 = 26.
TEST(ByteBlocks, LetterSumCountsOnlyTheKey) {
    const std::string text = "Increment_Mission_Attempts and more";
    for (std::int32_t length = 0; length <= 26; ++length) {
        std::int32_t want = 0;
        for (std::int32_t i = 0; i < length; ++i) {
            const char c = text[static_cast<std::size_t>(i)];
            // OR with 0x20 folds capitals onto small letters: 'I' is 0x49, becomes 0x69 and counts
            // 9.
            want += c == '_' ? 31 : (c | 0x20) - 'a' + 1;
        }
        EXPECT_EQ(LetterSum(reinterpret_cast<const std::uint8_t*>(text.data()), length), want)
            << length;
    }
}

} // namespace
} // namespace scrivane::test
