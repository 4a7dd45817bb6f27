// The attributes' defaults, the token-kind to attribute mapping and the answers to an editor's
// general questions.
#include "highlighter/SannyHighlighter.h"

namespace scrivane {
namespace {

// A row of the defaults below. It has no background, so that stays clNone, and a clNone foreground
// likewise leaves the editor's own colour.
struct AttributeDefault {
    const char* name;
    TFontStyles style;
    TColor foreground;
};

// In construction order; KeyAttri is named "Reserved Word".
constexpr AttributeDefault kAttributeDefaults[13] = {
    {"Class", fsBold, clOlive},
    {"ClassCommand", fsBold, clTeal},
    {"Comment", fsItalic, clNavy},
    {"Directive", 0, clGreen},
    {"Identifier", 0, clNone},
    {"Reserved Word", fsBold, clNone},
    {"Label", fsBold, clGreen},
    {"Model", fsBold, clMaroon},
    {"Number", 0, clMaroon},
    {"Space", 0, clNone},
    {"String", 0, clRed},
    {"Test", 0, clNone},
    {"Var", 0, clBlue},
};

// The constructor sets this filter and IsDefaultFilterStored compares with it, so both must use
// the one constant.
const std::string kDefaultFilter = "SannyScript (*.scm,*.cs,*.cm,*.s)|*.scm;*.cs;*.cm;*.s";

} // namespace

TSannyHighlighter::TSannyHighlighter() {
    MakeAttributes();
    SetDefaultFilter(kDefaultFilter);
}

// Row i of kAttributeDefaults becomes attributeStore_[i], and the named pointers below pick by the
// same index: row 5, "Reserved Word", is KeyAttri. A row added or moved therefore has to be
// carried into those assignments and into the store's size of 13.
void TSannyHighlighter::MakeAttributes() {
    for (std::size_t i = 0; i < attributeStore_.size(); ++i) {
        const auto& def = kAttributeDefaults[i];
        auto attribute = std::make_unique<TSynHighlighterAttributes>(def.name);
        attribute->SetStyle(def.style);
        attribute->SetForeground(def.foreground);
        // The base class lists a bare pointer while attributeStore_ keeps the ownership. A name
        // used twice would be left out of that list without notice.
        AddAttribute(attribute.get());
        // Attached after the defaults are set, so setting them notifies nobody. Capturing this is
        // sound because the highlighter can be neither copied nor moved.
        attribute->SetOnChange([this] { DefHighlightChange(); });
        attributeStore_[i] = std::move(attribute);
    }
    ClassAttri = attributeStore_[0].get();
    ClassCommandAttri = attributeStore_[1].get();
    CommentAttri = attributeStore_[2].get();
    DirectiveAttri = attributeStore_[3].get();
    IdentifierAttri = attributeStore_[4].get();
    KeyAttri = attributeStore_[5].get();
    LabelAttri = attributeStore_[6].get();
    ModelAttri = attributeStore_[7].get();
    NumberAttri = attributeStore_[8].get();
    SpaceAttri = attributeStore_[9].get();
    StringAttri = attributeStore_[10].get();
    TestAttri = attributeStore_[11].get();
    VarAttri = attributeStore_[12].get();
}

TSynHighlighterAttributes* TSannyHighlighter::AttributeOfKind(TokenKind kind) const {
    switch (kind) {
    case tkClass:
        return ClassAttri;
    case tkClassCommand:
        return ClassCommandAttri;
    case tkComment:
        return CommentAttri;
    case tkDirective:
        return DirectiveAttri;
    case tkIdentifier:
        return IdentifierAttri;
    case tkKey:
        return KeyAttri;
    case tkLabel:
        return LabelAttri;
    case tkModel:
        return ModelAttri;
    case tkNumber:
        return NumberAttri;
    case tkSpace:
        return SpaceAttri;
    case tkString:
        return StringAttri;
    case tkTest:
        return TestAttri;
    // Text the lexer cannot place looks like an identifier instead of going without an attribute.
    case tkUnknown:
        return IdentifierAttri;
    case tkVar:
        return VarAttri;
    case tkNull:
    case tkOpcode:
        return nullptr;
    }
    // A value outside the cases above has no attribute either, so callers must be ready for null.
    return nullptr;
}

// An index outside 0 to 4 gives null. These numbers are not positions in attributeStore_: 0 is the
// comment attribute here but "Class" there.
TSynHighlighterAttributes* TSannyHighlighter::GetDefaultAttribute(int index) const {
    switch (index) {
    case 0:
        return CommentAttri;
    case 1:
        return IdentifierAttri;
    case 2:
        return KeyAttri;
    case 3:
        return StringAttri;
    case 4:
        return SpaceAttri;
    default:
        return nullptr;
    }
}

std::array<bool, 256> TSannyHighlighter::GetIdentChars() {
    return kSannyChars.keyChar;
}

std::string TSannyHighlighter::GetSampleSource() {
    return "Sample source for: \r\nSyntax Parser/Highlighter";
}

std::string TSannyHighlighter::GetLanguageName() {
    return "Sanny";
}

const std::string& TSannyHighlighter::DefaultFilterText() {
    return kDefaultFilter;
}

// Unlike the base class, which stores any filter that is not empty, this stores one that differs
// from the default; an emptied filter is therefore stored as well.
bool TSannyHighlighter::IsDefaultFilterStored() const {
    return DefaultFilter() != kDefaultFilter;
}

} // namespace scrivane
