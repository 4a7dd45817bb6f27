// How tokens look: the 13 attributes, the kind-to-attribute mapping, the editor's general
// questions and the change notification that makes editors redraw.
#include "Sanny.h"
#include "highlighter/SannyHighlighter.h"

#include <gtest/gtest.h>
#include <string>

namespace scrivane {
namespace {

// Lies outside 0x000000 to 0xFFFFFF, so it cannot be confused with a colour, black included.
constexpr int kRgbNone = -1;

// The pointer to member names an attribute without an object, so one table serves the separate
// highlighter that each test creates.
struct AttributeRow {
    TSynHighlighterAttributes* TSannyHighlighter::*property;
    const char* name;
    TFontStyles style;
    int rgb; // foreground as 0xRRGGBB, or kRgbNone
};

// The expected look of a new highlighter. The name can differ from the member's, as with KeyAttri
// and "Reserved Word", and a style of 0 means neither bold nor italic.
const AttributeRow kAttributeRows[] = {
    {&TSannyHighlighter::ClassAttri, "Class", fsBold, 0x808000},
    {&TSannyHighlighter::ClassCommandAttri, "ClassCommand", fsBold, 0x008080},
    {&TSannyHighlighter::CommentAttri, "Comment", fsItalic, 0x000080},
    {&TSannyHighlighter::DirectiveAttri, "Directive", 0, 0x008000},
    {&TSannyHighlighter::IdentifierAttri, "Identifier", 0, kRgbNone},
    {&TSannyHighlighter::KeyAttri, "Reserved Word", fsBold, kRgbNone},
    {&TSannyHighlighter::LabelAttri, "Label", fsBold, 0x008000},
    {&TSannyHighlighter::ModelAttri, "Model", fsBold, 0x800000},
    {&TSannyHighlighter::NumberAttri, "Number", 0, 0x800000},
    {&TSannyHighlighter::SpaceAttri, "Space", 0, kRgbNone},
    {&TSannyHighlighter::StringAttri, "String", 0, 0xFF0000},
    {&TSannyHighlighter::TestAttri, "Test", 0, kRgbNone},
    {&TSannyHighlighter::VarAttri, "Var", 0, 0x0000FF},
};

// Puts red in the highest byte, so red 128 with no green or blue gives 0x800000, as the table
// writes it. clNone is tested first because it stands for no colour and has no channels to split.
int RgbOf(TColor color) {
    return color == clNone ? kRgbNone
                           : (RedOf(color) << 16) | (GreenOf(color) << 8) | BlueOf(color);
}

TEST(Attributes, HaveTheirNamesStylesAndColours) {
    const TSannyHighlighter highlighter;
    for (const auto& row : kAttributeRows) {
        SCOPED_TRACE(row.name);
        const TSynHighlighterAttributes* attribute = highlighter.*row.property;
        // An ASSERT, because the lines below dereference the pointer; the trace above tells which
        // row failed.
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->Name(), row.name);
        EXPECT_EQ(attribute->Style(), row.style);
        EXPECT_EQ(RgbOf(attribute->Foreground()), row.rgb);
        EXPECT_EQ(attribute->Background(), clNone);
    }
}

// The strict comparison rules out two equal names as well as a wrong order. With the count fixed
// at 13 and each of the 13 rows found by pointer, the list holds the table's attributes and
// nothing else.
TEST(Attributes, AreListedOnceEachSortedByName) {
    const TSannyHighlighter highlighter;
    ASSERT_EQ(highlighter.AttrCount(), 13u);
    for (std::size_t i = 1; i < highlighter.AttrCount(); ++i) {
        EXPECT_LT(highlighter.Attribute(i - 1)->Name(), highlighter.Attribute(i)->Name());
    }
    for (const auto& row : kAttributeRows) {
        bool listed = false;
        for (std::size_t i = 0; i < highlighter.AttrCount(); ++i) {
            listed = listed || highlighter.Attribute(i) == highlighter.*row.property;
        }
        EXPECT_TRUE(listed) << row.name;
    }
}

TEST(Attributes, EachTokenKindMapsToItsAttribute) {
    const TSannyHighlighter highlighter;
    // The position is the numeric value of the token kind, so a kind inserted into the enum shifts
    // the entries after it. Kinds 8 and 10 have no attribute, while 4 and 14 share the
    // identifier's.
    const TSynHighlighterAttributes* want[16] = {highlighter.ClassAttri,
                                                 highlighter.ClassCommandAttri,
                                                 highlighter.CommentAttri,
                                                 highlighter.DirectiveAttri,
                                                 highlighter.IdentifierAttri,
                                                 highlighter.KeyAttri,
                                                 highlighter.LabelAttri,
                                                 highlighter.ModelAttri,
                                                 nullptr,
                                                 highlighter.NumberAttri,
                                                 nullptr,
                                                 highlighter.SpaceAttri,
                                                 highlighter.StringAttri,
                                                 highlighter.TestAttri,
                                                 highlighter.IdentifierAttri,
                                                 highlighter.VarAttri};
    for (int kind = 0; kind < 16; ++kind) {
        EXPECT_EQ(highlighter.AttributeOfKind(static_cast<TokenKind>(kind)), want[kind])
            << kTokenKindNames[static_cast<std::size_t>(kind)];
    }
}

TEST(Attributes, ScannedTokensShowTheAttributeOfTheirKind) {
    const TSannyHighlighter highlighter;
    TSynSannySyn lexer;
    // Captures by reference, so each call reads the token the lexer stands on at that moment.
    const auto shown = [&] { return highlighter.AttributeOfKind(lexer.GetTokenKindValue()); };
    EXPECT_EQ(shown(), highlighter.ClassAttri); // a new instance holds tkClass
    lexer.SetLine("0001: SynEdit \x80", 0);
    EXPECT_EQ(shown(), nullptr); // the opcode
    lexer.Next();
    EXPECT_EQ(shown(), nullptr); // its colon
    // Two steps: the first lands on the blank, the second on the word. The pair after the word
    // does the same to reach the high byte.
    lexer.Next();
    lexer.Next();
    EXPECT_EQ(shown(), highlighter.TestAttri);
    lexer.Next();
    lexer.Next();
    EXPECT_EQ(shown(), highlighter.IdentifierAttri); // the high byte
    lexer.Next();
    // The opcode also shows a null attribute, so the null below proves something about the line's
    // end only if the lexer has really got there.
    ASSERT_TRUE(lexer.GetEol());
    EXPECT_EQ(shown(), nullptr);
}

TEST(Attributes, DefaultAttributePerEditorCategory) {
    const TSannyHighlighter highlighter;
    EXPECT_EQ(highlighter.GetDefaultAttribute(0), highlighter.CommentAttri);
    EXPECT_EQ(highlighter.GetDefaultAttribute(1), highlighter.IdentifierAttri);
    EXPECT_EQ(highlighter.GetDefaultAttribute(2), highlighter.KeyAttri);
    EXPECT_EQ(highlighter.GetDefaultAttribute(3), highlighter.StringAttri);
    EXPECT_EQ(highlighter.GetDefaultAttribute(4), highlighter.SpaceAttri);
    // The first number past the known categories, negative ones and a very large one: each must
    // give null, not a neighbouring attribute.
    for (const int other : {5, 6, -1, -1000, 1 << 30}) {
        EXPECT_EQ(highlighter.GetDefaultAttribute(other), nullptr) << other;
    }
}

// Follows one counter: 1 after the first change, still 1 after the same value is set again, 3
// after a style and a foreground change on two other attributes.
TEST(Attributes, ChangesNotifyTheHighlighterListeners) {
    TSannyHighlighter highlighter;
    int calls = 0;
    const int listener = highlighter.AddChangeListener([&calls] { ++calls; });

    highlighter.TestAttri->SetBackground(clSilver);
    EXPECT_EQ(calls, 1);
    highlighter.TestAttri->SetBackground(clSilver); // no change, no redraw
    EXPECT_EQ(calls, 1);
    highlighter.KeyAttri->SetStyle(fsItalic);
    highlighter.VarAttri->SetForeground(clRed);
    EXPECT_EQ(calls, 3);

    highlighter.RemoveChangeListener(listener);
    // Italic to bold is a real change, so a count that stays at 3 shows that the listener is gone.
    highlighter.KeyAttri->SetStyle(fsBold);
    EXPECT_EQ(calls, 3);
}

// The main window's form sets one value: a silver ground for the test word.
TEST(Attributes, SilverTestBackgroundLeavesTheOthersAlone) {
    TSannyHighlighter highlighter;
    highlighter.TestAttri->SetBackground(clSilver);
    EXPECT_EQ(RgbOf(highlighter.TestAttri->Background()), 0xC0C0C0);
    EXPECT_EQ(highlighter.TestAttri->Style(), 0);
    EXPECT_EQ(highlighter.TestAttri->Foreground(), clNone);
    for (const auto& row : kAttributeRows) {
        if (highlighter.*row.property != highlighter.TestAttri) {
            // The parentheses are needed because -> binds tighter than .* does.
            EXPECT_EQ((highlighter.*row.property)->Background(), clNone) << row.name;
        }
    }
    TSynSannySyn lexer;
    // The word starts with a small letter here and with a capital in the scanning test, and both
    // get the test attribute. SetLine already stands on the first token, so no Next is called.
    lexer.SetLine("synEdit", 0);
    EXPECT_EQ(highlighter.AttributeOfKind(lexer.GetTokenKindValue()), highlighter.TestAttri);
}

// Whether the filter is stored depends on its present value, not on whether it was ever set:
// putting the original text back clears the mark. An empty filter differs from the default and so
// counts as changed.
TEST(Settings, DefaultFilterIsStoredOnlyWhenChanged) {
    TSannyHighlighter highlighter;
    const std::string filter = "SannyScript (*.scm,*.cs,*.cm,*.s)|*.scm;*.cs;*.cm;*.s";
    EXPECT_EQ(highlighter.DefaultFilter(), filter);
    EXPECT_FALSE(highlighter.IsDefaultFilterStored());
    highlighter.SetDefaultFilter("Scripts (*.txt)|*.txt");
    EXPECT_TRUE(highlighter.IsDefaultFilterStored());
    highlighter.SetDefaultFilter("");
    EXPECT_TRUE(highlighter.IsDefaultFilterStored());
    highlighter.SetDefaultFilter(filter);
    EXPECT_FALSE(highlighter.IsDefaultFilterStored());
}

TEST(Settings, LanguageSampleAndWordCharacters) {
    EXPECT_EQ(TSannyHighlighter::GetLanguageName(), "Sanny");
    EXPECT_EQ(TSannyHighlighter::GetSampleSource(),
              "Sample source for: \r\nSyntax Parser/Highlighter");
    const auto chars = TSannyHighlighter::GetIdentChars();
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end. Digits and bytes from 128 up are expected to be no word characters.
    for (int c = 0; c < 256; ++c) {
        const bool want = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        EXPECT_EQ(chars[static_cast<std::size_t>(c)], want) << "byte " << c;
    }
}

} // namespace
} // namespace scrivane
