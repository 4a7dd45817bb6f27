// How the script language looks in the editors: 13 named attributes, one for each kind of token
// the lexer tells apart, with their colours and styles, and the highlighter's answers to an
// editor's general questions. Plain C++: the QScintilla adapter turns it into Qt styles.
#pragma once

#include "SannyTokens.h"
#include "highlighter/SynHighlighter.h"

#include <array>
#include <memory>
#include <string>

namespace scrivane {

class TSannyHighlighter : public TSynCustomHighlighter {
public:
    TSannyHighlighter();
    ~TSannyHighlighter() override = default;
    TSannyHighlighter(const TSannyHighlighter&) = delete;
    TSannyHighlighter& operator=(const TSannyHighlighter&) = delete;
    TSannyHighlighter(TSannyHighlighter&&) = delete;
    TSannyHighlighter& operator=(TSannyHighlighter&&) = delete;

    // The attribute a token of `kind` is shown with; none for the end and for opcodes.
    [[nodiscard]] TSynHighlighterAttributes* AttributeOfKind(TokenKind kind) const;
    // Editor categories: 0 comment, 1 identifier, 2 keyword, 3 string, 4 whitespace.
    [[nodiscard]] TSynHighlighterAttributes* GetDefaultAttribute(int index) const;
    [[nodiscard]] static std::array<bool, 256> GetIdentChars();
    [[nodiscard]] static std::string GetSampleSource();
    [[nodiscard]] static std::string GetLanguageName();
    [[nodiscard]] static const std::string& DefaultFilterText();
    [[nodiscard]] bool IsDefaultFilterStored() const override;

    TSynHighlighterAttributes* ClassAttri;
    TSynHighlighterAttributes* ClassCommandAttri;
    TSynHighlighterAttributes* CommentAttri;
    TSynHighlighterAttributes* DirectiveAttri;
    TSynHighlighterAttributes* IdentifierAttri;
    TSynHighlighterAttributes* KeyAttri;
    TSynHighlighterAttributes* LabelAttri;
    TSynHighlighterAttributes* ModelAttri;
    TSynHighlighterAttributes* NumberAttri;
    TSynHighlighterAttributes* SpaceAttri;
    TSynHighlighterAttributes* StringAttri;
    TSynHighlighterAttributes* TestAttri;
    TSynHighlighterAttributes* VarAttri;

private:
    void MakeAttributes();

    std::array<std::unique_ptr<TSynHighlighterAttributes>, 13> attributeStore_;
};

} // namespace scrivane
