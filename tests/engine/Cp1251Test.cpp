/*
 * Checks the conversion between single bytes and Unicode in both directions, by character and by
 * whole text, including characters the code page cannot hold.
 */
#include "Cp1251.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(Cp1251, EveryByteRoundTripsThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t ch = Cp1251ToUnicode(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(UnicodeToCp1251(ch), std::optional<std::uint8_t>(byte)) << byte;
    }
    EXPECT_EQ(Cp1251ToUnicode(0xC0), U'А');
    EXPECT_EQ(Cp1251ToUnicode(0xB8), U'ё');
    EXPECT_FALSE(UnicodeToCp1251(U'漢'));
    EXPECT_FALSE(UnicodeToCp1251(U'\U0001F600'));
}

TEST(Cp1251, WholeTexts) {
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2 $x"), "Привет $x");
    EXPECT_EQ(Utf8ToCp1251("Привет $x"), "\xCF\xF0\xE8\xE2\xE5\xF2 $x");
    // The three-byte character and the stray byte 0xFF give one mark apiece, not one per byte.
    EXPECT_EQ(Utf8ToCp1251("漢\xFF"), "??");
}

} // namespace
} // namespace scrivane
