/*
 * Checks how a source line is taken apart: LabelNameOf picks out the name after the @, and
 * StripOpcodeAndLabel removes opcode, keyword and label but leaves the parameters with the blanks
 * around them.
 */
#include "OpcodeSubstitution.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(Substitution, LabelNameOf) {
    EXPECT_EQ(LabelNameOf("004F: create_thread @WORKER 1"), "WORKER");
    EXPECT_EQ(LabelNameOf("x @ y"), "");
    EXPECT_EQ(LabelNameOf("no label"), "");
    EXPECT_EQ(LabelNameOf("@a_1(b)"), "a_1");
}

TEST(Substitution, StripOpcodeAndLabel) {
    ReferenceTables t;
    t.LoadKeywords("004F=create_thread\n00D7=create_thread_wb");
    // In the fifth row two leading blanks and one after each of opcode, keyword and label make the
    // five before the 1.
    const struct {
        const char* line;
        const char* rest;
    } cases[] = {
        {"004F: create_thread @WORKER 1 0@", "   1 0@"},
        {"create_thread @WORKER 1 0@", "  1 0@"},
        {"004F: create_thread @WORKER", "  "},
        {"004F: @WORKER 5 6", "  5 6"},
        {"  004F: CREATE_THREAD @W 1", "     1"},
        {"004F: create_thread 1", "  1"},
        {"x", ""},
        {"(004F: create_thread @A", "(004F: create_thread @A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripOpcodeAndLabel(c.line, t), c.rest) << c.line;
    }
}

} // namespace
} // namespace scrivane
