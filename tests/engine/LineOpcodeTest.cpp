/*
 * Checks how an opcode is read from a source line, either from a hex prefix closed by a colon or
 * by looking up the leading word in the keyword table, and how the number conversions beneath
 * treat odd input. An opcode of 0 stands for a line that has none. No test shares state with
 * another.
 */
#include "LineOpcode.h"

#include "EngineErrors.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(LineOpcode, Forms) {
    ReferenceTables t;
    t.LoadKeywords("0001=wait\n004F=create_thread\n0002=x\n0BAD=broken_ZZ\nZZZZ=bad");
    const EngineText tx(TextEncoding::Utf8, TextLanguage::Russian);
    // The prefix needs exactly four digits with the colon right behind them, so "0D7:" and "00D7
    // :" both give 0. Blanks and closed brace comments in front are skipped.
    const struct {
        const char* line;
        std::uint32_t opcode;
    } cases[] = {
        {"0A92: create_custom_thread", 0x0A92},
        {"0a92: x", 0x0A92},
        {" \t{c} {d}00D7: @a", 0x00D7},
        {"00D7 : @a", 0},
        {"0D7: @a", 0},
        {"1000: x", 0},
        {"8001: x", 0x8001},
        {"0@ = 1", 0},
        {"wait 250", 1},
        {"WAIT(250)", 1},
        {"create_thread.x", 0x4F},
        {"x", 0},
        {"   ", 0},
        {"{only a comment}", 0},
        {"{unclosed 0001:", 0},
        {"unknown_word 1", 0},
        {"_x", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineOpcodeOf(c.line, t, tx), c.opcode) << c.line;
    }
}

// LoadKeywords stands outside the try: a key that is not hex must load quietly and fail only when
// a line's word looks it up.
TEST(LineOpcode, NonHexKeywordOpcodeIsAnError) {
    ReferenceTables t;
    t.LoadKeywords("ZZ1G=bad");
    const EngineText tx(TextEncoding::Utf8, TextLanguage::Russian);
    try {
        (void)LineOpcodeOf("bad 1", t, tx);
        FAIL() << "no error";
    } catch (const EIncorrectSymbol& e) {
        EXPECT_STREQ(e.what(), "Строка \"ZZ1G\" не является hex-значением!");
    }
}

TEST(LineOpcode, HexToIntWrapsAt32Bits) {
    const EngineText tx(TextEncoding::Utf8, TextLanguage::Russian);
    EXPECT_EQ(HexToInt("", tx), 0U);
    EXPECT_EQ(HexToInt("fF", tx), 255U);
    // Hex 100000001 is 2^32 + 1, of which the low 32 bits leave 1.
    EXPECT_EQ(HexToInt("100000001", tx), 1U);
}

TEST(LineOpcode, StrToIntLimits) {
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_THROW((void)StrToInt("2147483648"), EConvertError);
    EXPECT_THROW((void)StrToInt(""), EConvertError);
    try {
        (void)StrToInt("12x");
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12x' is not a valid integer value");
    }
}

} // namespace
} // namespace scrivane
