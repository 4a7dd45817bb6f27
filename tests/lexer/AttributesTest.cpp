// The display side: the 13 attributes, the kind-to-attribute mapping, the editor's general
// questions and the change notification that makes editors redraw.
#include "Sanny.h"

#include <gtest/gtest.h>
#include <string>

namespace scrivane {
namespace {

// Lies outside 0 to 0xFFFFFF, the range RgbOf packs, so "no colour" can't be mistaken for black,
// which is 0.
constexpr int kRgbNone = -1;

// The property is a pointer to member, so one constant table serves whichever lexer a test
// creates: `lexer.*row.property` picks the attribute from that instance.
struct AttributeRow {
    TSynHighlighterAttributes* TSynSannySyn::*property;
    const char* name;
    TFontStyles style;
    int rgb; // foreground as 0xRRGGBB, or kRgbNone
};

// Rows are not in display-name order: "Reserved Word" stands between "Identifier" and "Label".
// Tests must therefore look an attribute up by pointer and not assume that row i is
// lexer.Attribute(i).
const AttributeRow kAttributeRows[] = {
    {&TSynSannySyn::ClassAttri, "Class", fsBold, 0x808000},
    {&TSynSannySyn::ClassCommandAttri, "ClassCommand", fsBold, 0x008080},
    {&TSynSannySyn::CommentAttri, "Comment", fsItalic, 0x000080},
    {&TSynSannySyn::DirectiveAttri, "Directive", 0, 0x008000},
    {&TSynSannySyn::IdentifierAttri, "Identifier", 0, kRgbNone},
    {&TSynSannySyn::KeyAttri, "Reserved Word", fsBold, kRgbNone},
    {&TSynSannySyn::LabelAttri, "Label", fsBold, 0x008000},
    {&TSynSannySyn::ModelAttri, "Model", fsBold, 0x800000},
    {&TSynSannySyn::NumberAttri, "Number", 0, 0x800000},
    {&TSynSannySyn::SpaceAttri, "Space", 0, kRgbNone},
    {&TSynSannySyn::StringAttri, "String", 0, 0xFF0000},
    {&TSynSannySyn::TestAttri, "Test", 0, kRgbNone},
    {&TSynSannySyn::VarAttri, "Var", 0, 0x0000FF},
};

// clNone is tested before the channels are read, because it means "not set" and must not be split
// into red, green and blue. A colour with red 0x80, green 0x80 and blue 0 packs to 0x808000.
int RgbOf(TColor color) {
    return color == clNone ? kRgbNone
                           : (RedOf(color) << 16) | (GreenOf(color) << 8) | BlueOf(color);
}

// Checks a freshly built lexer, so the table holds the defaults. The background has no column
// because it is clNone in all rows.
TEST(Attributes, HaveTheirNamesStylesAndColours) {
    const TSynSannySyn lexer;
    for (const auto& row : kAttributeRows) {
        SCOPED_TRACE(row.name);
        const TSynHighlighterAttributes* attribute = lexer.*row.property;
        // Has to stop the test on failure, since the lines below dereference the pointer.
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->Name(), row.name);
        EXPECT_EQ(attribute->Style(), row.style);
        EXPECT_EQ(RgbOf(attribute->Foreground()), row.rgb);
        EXPECT_EQ(attribute->Background(), clNone);
    }
}

// Three checks work together: the count is 13, each name is strictly less than the next, which
// rules out duplicates as well as disorder, and each table row is found in the list. With 13 rows
// for 13 places, nothing else can be listed.
TEST(Attributes, AreListedOnceEachSortedByName) {
    const TSynSannySyn lexer;
    ASSERT_EQ(lexer.AttrCount(), 13u);
    for (std::size_t i = 1; i < lexer.AttrCount(); ++i) {
        EXPECT_LT(lexer.Attribute(i - 1)->Name(), lexer.Attribute(i)->Name());
    }
    for (const auto& row : kAttributeRows) {
        bool listed = false;
        for (std::size_t i = 0; i < lexer.AttrCount(); ++i) {
            listed = listed || lexer.Attribute(i) == lexer.*row.property;
        }
        EXPECT_TRUE(listed) << row.name;
    }
}

// The array index is the numeric value of TokenKind, so a change to the order of that enum needs
// the same change here. Kinds 8 and 10 have no attribute, and kind 14 shares IdentifierAttri with
// kind 4.
TEST(Attributes, EachTokenKindMapsToItsAttribute) {
    const TSynSannySyn lexer;
    const TSynHighlighterAttributes* want[16] = {lexer.ClassAttri,
                                                 lexer.ClassCommandAttri,
                                                 lexer.CommentAttri,
                                                 lexer.DirectiveAttri,
                                                 lexer.IdentifierAttri,
                                                 lexer.KeyAttri,
                                                 lexer.LabelAttri,
                                                 lexer.ModelAttri,
                                                 nullptr,
                                                 lexer.NumberAttri,
                                                 nullptr,
                                                 lexer.SpaceAttri,
                                                 lexer.StringAttri,
                                                 lexer.TestAttri,
                                                 lexer.IdentifierAttri,
                                                 lexer.VarAttri};
    for (int kind = 0; kind < 16; ++kind) {
        EXPECT_EQ(lexer.AttributeOfKind(static_cast<TokenKind>(kind)), want[kind])
            << kTokenKindNames[static_cast<std::size_t>(kind)];
    }
}

// The tokens are "0001", ":", a blank, "SynEdit", a blank and the high byte. The doubled Next
// calls step over the blanks.
TEST(Attributes, ScannedTokensReportTheAttributeOfTheirKind) {
    TSynSannySyn lexer;
    EXPECT_EQ(lexer.GetTokenAttribute(), lexer.ClassAttri); // a new instance holds tkClass
    // SetLine already scans the first token, so the opcode can be queried without a call to Next.
    lexer.SetLine("0001: SynEdit \x80", 0);
    EXPECT_EQ(lexer.GetTokenAttribute(), nullptr); // the opcode
    lexer.Next();
    EXPECT_EQ(lexer.GetTokenAttribute(), nullptr); // its colon
    lexer.Next();
    lexer.Next();
    EXPECT_EQ(lexer.GetTokenAttribute(), lexer.TestAttri);
    lexer.Next();
    lexer.Next();
    EXPECT_EQ(lexer.GetTokenAttribute(), lexer.IdentifierAttri); // the high byte
    lexer.Next();
    ASSERT_TRUE(lexer.GetEol());
    EXPECT_EQ(lexer.GetTokenAttribute(), nullptr);
}

// Categories 0 to 4 have an attribute; other numbers, negative ones included, must give null
// instead of reading out of range.
TEST(Attributes, DefaultAttributePerEditorCategory) {
    const TSynSannySyn lexer;
    EXPECT_EQ(lexer.GetDefaultAttribute(0), lexer.CommentAttri);
    EXPECT_EQ(lexer.GetDefaultAttribute(1), lexer.IdentifierAttri);
    EXPECT_EQ(lexer.GetDefaultAttribute(2), lexer.KeyAttri);
    EXPECT_EQ(lexer.GetDefaultAttribute(3), lexer.StringAttri);
    EXPECT_EQ(lexer.GetDefaultAttribute(4), lexer.SpaceAttri);
    for (const int other : {5, 6, -1, -1000, 1 << 30}) {
        EXPECT_EQ(lexer.GetDefaultAttribute(other), nullptr) << other;
    }
}

// One listener on the lexer hears changes to any of the three attributes touched here.
TEST(Attributes, ChangesNotifyTheHighlighterListeners) {
    TSynSannySyn lexer;
    int calls = 0;
    // The returned number is the handle that RemoveChangeListener needs further down.
    const int listener = lexer.AddChangeListener([&calls] { ++calls; });

    lexer.TestAttri->SetBackground(clSilver);
    EXPECT_EQ(calls, 1);
    lexer.TestAttri->SetBackground(clSilver); // no change, no redraw
    EXPECT_EQ(calls, 1);
    // Both calls are real changes, as the defaults are bold for KeyAttri and blue for VarAttri, so
    // the count goes from 1 to 3.
    lexer.KeyAttri->SetStyle(fsItalic);
    lexer.VarAttri->SetForeground(clRed);
    EXPECT_EQ(calls, 3);

    lexer.RemoveChangeListener(listener);
    // The style is italic by now, so bold is a real change again; the count stays at 3 only
    // because the listener is gone.
    lexer.KeyAttri->SetStyle(fsBold);
    EXPECT_EQ(calls, 3);
}

// The main window's form sets one value: a silver ground for the test word.
TEST(Attributes, SilverTestBackgroundLeavesTheOthersAlone) {
    TSynSannySyn lexer;
    lexer.TestAttri->SetBackground(clSilver);
    EXPECT_EQ(RgbOf(lexer.TestAttri->Background()), 0xC0C0C0);
    EXPECT_EQ(lexer.TestAttri->Style(), 0);
    EXPECT_EQ(lexer.TestAttri->Foreground(), clNone);
    for (const auto& row : kAttributeRows) {
        // Compares pointers to leave out the one attribute that was changed.
        if (lexer.*row.property != lexer.TestAttri) {
            EXPECT_EQ((lexer.*row.property)->Background(), clNone) << row.name;
        }
    }
    // Spelt with a small "s" here and as "SynEdit" in the scan test above; both must reach
    // TestAttri.
    lexer.SetLine("synEdit", 0);
    EXPECT_EQ(lexer.GetTokenAttribute(), lexer.TestAttri);
}

// The answer follows the current text, not whether the setter was ever called: putting the
// original filter back makes it false again.
TEST(Settings, DefaultFilterIsStoredOnlyWhenChanged) {
    TSynSannySyn lexer;
    const std::string filter = "SannyScript (*.scm,*.cs,*.cm,*.s)|*.scm;*.cs;*.cm;*.s";
    EXPECT_EQ(lexer.DefaultFilter(), filter);
    EXPECT_FALSE(lexer.IsDefaultFilterStored());
    lexer.SetDefaultFilter("Scripts (*.txt)|*.txt");
    EXPECT_TRUE(lexer.IsDefaultFilterStored());
    lexer.SetDefaultFilter("");
    EXPECT_TRUE(lexer.IsDefaultFilterStored());
    lexer.SetDefaultFilter(filter);
    EXPECT_FALSE(lexer.IsDefaultFilterStored());
}

TEST(Settings, LanguageSampleAndWordCharacters) {
    EXPECT_EQ(TSynSannySyn::GetLanguageName(), "Sanny");
    EXPECT_EQ(TSynSannySyn::GetSampleSource(), "Sample source for: \r\nSyntax Parser/Highlighter");
    const auto chars = TSynSannySyn::GetIdentChars();
    for (int c = 0; c < 256; ++c) {
        const bool want = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        EXPECT_EQ(chars[static_cast<std::size_t>(c)], want) << "byte " << c;
    }
}

} // namespace
} // namespace scrivane
