// The scanning rules. Each rule starts at the token's first byte (run_ == tokenPos_) and leaves
// run_ after the token. A token that ends normally sets rsNone; one cut by a line end (NUL, CR
// or LF, not taken) leaves its rule's range for the next Next() to clear.
#include "Sanny.h"

#include <limits>

namespace scrivane {
namespace {

constexpr bool IsLineEnd(std::uint8_t c) { return c == 0 || c == '\n' || c == '\r'; }
constexpr bool IsIdent(std::uint8_t c) { return kSannyChars.identChar[c]; }
constexpr bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsHexDigit(std::uint8_t c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
constexpr bool IsNumberDelimiter(std::uint8_t c) {
    switch (c) {
    case 0: case '\n': case ' ': case '(': case '-': case '.': case '<': case '=': case '>':
    case '[': case '}':
        return true;
    default:
        return false;
    }
}
constexpr bool IsHexPrefixDelimiter(std::uint8_t c) {
    return c == 0 || c == '\n' || c == ' ' || c == '.';
}
constexpr bool IsLookAhead(std::uint8_t c) { return IsHexDigit(c) || c == ':' || c == '@'; }

} // namespace

void TSynSannySyn::SetLine(std::string_view text, std::int32_t lineNumber) {
    // Positions are 32-bit; a longer text is scanned up to the limit.
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 1);
    text_.assign(text.substr(0, kMax));
    lineNumber_ = lineNumber;
    run_ = 0;
    lookEnd_ = 0;
    // The first token of a scan has no previous token to carry a kind from.
    tokenKind_ = tkUnknown;
    Next();
}

void TSynSannySyn::Next() {
    tokenPos_ = run_;
    if (range_ == rsBraceComment) {
        BraceBody();
        return;
    }
    range_ = rsNone;
    switch (dispatch_[At(run_)]) {
    case ruleEnd: EndRule(); break;
    case ruleBlanks: BlanksRule(); break;
    case ruleCR: CRRule(); break;
    case ruleLF: LFRule(); break;
    case ruleBrace: BraceRule(); break;
    case ruleSlash: SlashRule(); break;
    case ruleLabelRef: LabelRefRule(); break;
    case ruleColon: ColonRule(); break;
    case ruleModel: ModelRule(); break;
    case ruleGlobal: GlobalRule(); break;
    case ruleWord: WordRule(); break;
    case ruleAmpersand: AmpersandRule(); break;
    case ruleNumber: NumberRule(); break;
    case ruleApostrophe: ApostropheRule(); break;
    case ruleDoubleQuote: DoubleQuoteRule(); break;
    case ruleOther:
        tokenKind_ = tkUnknown;
        ++run_;
        break;
    }
}

std::string TSynSannySyn::GetToken() const { return std::string(TokenView()); }

void TSynSannySyn::FillDispatchTable() {
    for (int c = 0; c < 256; ++c) {
        Rule rule = ruleOther;
        if (c == 0) {
            rule = ruleEnd;
        } else if (c == '\r') {
            rule = ruleCR;
        } else if (c == '\n') {
            rule = ruleLF;
        } else if (c <= 32) {
            rule = ruleBlanks;
        } else if (kSannyChars.keyChar[static_cast<std::size_t>(c)]) {
            rule = ruleWord;
        } else if (IsDigit(static_cast<std::uint8_t>(c))) {
            rule = ruleNumber;
        } else {
            switch (c) {
            case '{': rule = ruleBrace; break;
            case '/': case ';': rule = ruleSlash; break;
            case '@': rule = ruleLabelRef; break;
            case ':': rule = ruleColon; break;
            case '#': rule = ruleModel; break;
            case '$': rule = ruleGlobal; break;
            case '&': rule = ruleAmpersand; break;
            case '\'': rule = ruleApostrophe; break;
            case '"': rule = ruleDoubleQuote; break;
            default: break;
            }
        }
        dispatch_[static_cast<std::size_t>(c)] = rule;
    }
}

void TSynSannySyn::EndRule() { tokenKind_ = tkNull; }

void TSynSannySyn::BlanksRule() {
    tokenKind_ = tkSpace;
    ++run_;
    for (std::uint8_t c = At(run_); c >= 1 && c <= 32; c = At(run_)) {
        ++run_;
    }
}

void TSynSannySyn::CRRule() {
    tokenKind_ = tkSpace;
    ++run_;
    if (At(run_) == '\n') {
        ++run_;
    }
}

void TSynSannySyn::LFRule() {
    tokenKind_ = tkSpace;
    ++run_;
}

// The end, CR or LF rule for the line end at the run position.
void TSynSannySyn::TakeLineEnd() {
    switch (At(run_)) {
    case 0: EndRule(); break;
    case '\r': CRRule(); break;
    default: LFRule(); break;
    }
}

void TSynSannySyn::BraceRule() {
    ++run_;
    if (At(run_) == '$') {
        range_ = rsDirective;
        ++run_;
        BraceBody();
        tokenKind_ = tkDirective;
    } else {
        range_ = rsBraceComment;
        BraceBody();
        tokenKind_ = tkComment;
    }
}

void TSynSannySyn::BraceBody() {
    if (IsLineEnd(At(run_))) {
        TakeLineEnd();
        return;
    }
    tokenKind_ = range_ == rsDirective ? tkDirective : tkComment;
    for (std::uint8_t c = At(run_); !IsLineEnd(c); c = At(run_)) {
        ++run_;
        if (c == '}') {
            range_ = rsNone;
            return;
        }
    }
}

void TSynSannySyn::SlashRule() {
    const std::uint8_t first = At(run_);
    ++run_;
    if (first == ';' || At(run_) == '/') {
        range_ = rsLineComment;
        LineCommentBody();
        tokenKind_ = tkComment;
    } else {
        tokenKind_ = tkIdentifier;
    }
}

void TSynSannySyn::LineCommentBody() {
    while (!IsLineEnd(At(run_))) {
        ++run_;
    }
}

void TSynSannySyn::LabelRefRule() {
    ++run_;
    if (IsIdent(At(run_))) {
        range_ = rsLabel;
        LabelBody();
        tokenKind_ = tkLabel;
    }
}

void TSynSannySyn::LabelBody() {
    while (IsIdent(At(run_))) {
        ++run_;
    }
    if (!IsLineEnd(At(run_))) {
        ++run_;
        range_ = rsNone;
    }
}

void TSynSannySyn::ColonRule() {
    const std::int32_t colon = run_;
    ++run_;
    std::int32_t back = colon - 1;
    while (back >= 0 && At(back) == ' ') {
        --back;
    }
    if (back < 0 || IsLineEnd(At(back))) {
        range_ = rsLabelDef;
        LabelBody();
        tokenKind_ = tkLabel;
    }
}

void TSynSannySyn::NameBody() {
    while (IsIdent(At(run_))) {
        ++run_;
    }
    if (!IsLineEnd(At(run_))) {
        range_ = rsNone;
    }
}

void TSynSannySyn::ModelRule() {
    ++run_;
    range_ = rsModel;
    NameBody();
    tokenKind_ = tkModel;
}

void TSynSannySyn::GlobalRule() {
    ++run_;
    varKind_ = vkGlobal;
    range_ = rsGlobalVar;
    NameBody();
    tokenKind_ = tkVar;
}

void TSynSannySyn::WordRule() {
    const std::uint8_t first = At(run_);
    if (At(run_ + 1) == '$' && (first == 's' || first == 'S' || first == 'v' || first == 'V')) {
        varKind_ = (first == 's' || first == 'S') ? vkGlobalS : vkGlobalV;
        run_ += 2;
        range_ = rsGlobalVar;
        NameBody();
        tokenKind_ = tkVar;
        return;
    }
    tokenKind_ = ReservedWordLookup(run_);
    run_ += keyLen_;
    while (IsIdent(At(run_))) {
        ++run_;
    }
}

void TSynSannySyn::AmpersandRule() {
    varKind_ = vkAmpersand;
    ++run_;
    range_ = rsAmpersandVar;
    while (IsDigit(At(run_))) {
        ++run_;
    }
    if (!IsLineEnd(At(run_))) {
        range_ = rsNone;
    }
    tokenKind_ = tkVar;
}

void TSynSannySyn::NumberRule() {
    const std::int32_t first = run_;
    ++run_;
    // Every digit inside a run that an earlier look-ahead crossed ends at the same byte, so the
    // stop is remembered: a long run of one-byte digit tokens stays linear.
    std::int32_t look = first < lookEnd_ ? lookEnd_ : first;
    while (IsLookAhead(At(look)) && At(look) != '@' && At(look) != ':') {
        ++look;
    }
    lookEnd_ = look;
    if (At(look) == '@') {
        varKind_ = vkLocal;
        range_ = rsLocalVar;
        tokenKind_ = tkVar;
        while (IsDigit(At(run_))) {
            ++run_;
        }
        if (IsLineEnd(At(run_))) {
            return;
        }
        ++run_;
        const std::uint8_t type = At(run_);
        if (type == 's' || type == 'S') {
            varKind_ = vkLocalS;
            ++run_;
        } else if (type == 'v' || type == 'V') {
            varKind_ = vkLocalV;
            ++run_;
        }
        range_ = rsNone;
        return;
    }
    if (At(look) == ':') {
        range_ = rsOpcode;
        NameBody();
        tokenKind_ = tkOpcode;
        return;
    }
    const std::uint8_t prev = Before(first);
    if (IsNumberDelimiter(prev)) {
        range_ = rsNumber;
        DecimalBody();
        tokenKind_ = tkNumber;
    } else if ((prev == 'x' || prev == 'X') && Before(first - 1) == '0' &&
               IsHexPrefixDelimiter(Before(first - 2))) {
        range_ = rsHexNumber;
        HexBody();
        tokenKind_ = tkNumber;
    }
}

void TSynSannySyn::DecimalBody() {
    for (;;) {
        const std::uint8_t c = At(run_);
        if (IsDigit(c)) {
            ++run_;
        } else if (IsLineEnd(c)) {
            return;
        } else if (c == '.') {
            ++run_;
            break;
        } else if (c == 'x') {
            if (IsDigit(At(run_ + 1))) {
                ++run_;
            }
            break;
        } else {
            break;
        }
    }
    range_ = rsNone;
}

void TSynSannySyn::HexBody() {
    while (IsHexDigit(At(run_))) {
        ++run_;
    }
    if (!IsLineEnd(At(run_))) {
        range_ = rsNone;
    }
}

void TSynSannySyn::ApostropheRule() {
    ++run_;
    range_ = rsSingleQuoted;
    tokenKind_ = tkString;
    for (std::uint8_t c = At(run_); !IsLineEnd(c); c = At(run_)) {
        ++run_;
        if (c == '\'') {
            range_ = rsNone;
            return;
        }
    }
}

void TSynSannySyn::DoubleQuoteRule() {
    ++run_;
    range_ = rsDoubleQuoted;
    tokenKind_ = tkString;
    for (std::uint8_t c = At(run_); !IsLineEnd(c); c = At(run_)) {
        ++run_;
        if (c == '"' && At(run_ - 2) != '\\') {
            range_ = rsNone;
            return;
        }
    }
}

} // namespace scrivane
