// The scanning rules. Each rule starts at the token's first byte and returns the offset after
// the token. A token that ends normally sets rsNone; one cut by a line end (NUL, CR or LF, not
// taken) leaves its rule's range for the next Next() to clear.
//
// The rules read the text through a plain byte pointer and keep the position in a local; runs of
// name characters, digits and comment or string bytes are found sixteen bytes at a time, single
// bytes are classed by one lookup in a single table: the conversion run lexes whole scripts, so
// the cost per token matters.
#include "Sanny.h"

#include "ByteBlocks.h"

#include <limits>
#include <utility>

namespace scrivane {
namespace {

enum CharClass : std::uint8_t {
    ccIdent = 1,           // "0".."9", "A".."Z", "_", "a".."z"
    ccDigit = 2,           // "0".."9"
    ccLineEnd = 4,         // NUL, LF, CR
    ccNumberDelim = 8,     // NUL, LF, blank, "(", "-", ".", "<", "=", ">", "[", "}"
    ccHexPrefixDelim = 16, // NUL, LF, blank, "."
    ccControl = 32,        // 1..32: what the blanks rule takes
};

constexpr std::array<std::uint8_t, 256> MakeCharClasses() {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const auto i = static_cast<std::size_t>(c);
        std::uint8_t bits = 0;
        if (kSannyChars.identChar[i]) {
            bits |= ccIdent;
        }
        if (c >= '0' && c <= '9') {
            bits |= ccDigit;
        }
        if (c == 0 || c == '\n' || c == '\r') {
            bits |= ccLineEnd;
        }
        if (c >= 1 && c <= 32) {
            bits |= ccControl;
        }
        t[i] = bits;
    }
    for (const char c : {'\0', '\n', ' ', '(', '-', '.', '<', '=', '>', '[', '}'}) {
        t[static_cast<std::uint8_t>(c)] |= ccNumberDelim;
    }
    for (const char c : {'\0', '\n', ' ', '.'}) {
        t[static_cast<std::uint8_t>(c)] |= ccHexPrefixDelim;
    }
    return t;
}

constexpr std::array<std::uint8_t, 256> kClass = MakeCharClasses();

constexpr bool Is(std::uint8_t c, CharClass cls) {
    return (kClass[c] & cls) != 0;
}

// Takes every byte up to the line end.
std::int32_t LineCommentBody(const std::uint8_t* s, std::int32_t r) {
    return StopEnd(s, r, 0);
}

std::int32_t SkipDigits(const std::uint8_t* s, std::int32_t r) {
    return RunEnd<&BlockBits::digits>(s, r);
}

// A token that stops at `r`: before a line end it is cut and keeps its rule's range; before
// any other byte it ends normally.
std::int32_t StopAt(RangeState& range, const std::uint8_t* s, std::int32_t r) {
    if (!Is(s[r], ccLineEnd)) {
        range = rsNone;
    }
    return r;
}

// Takes the quoted text up to its closing `quote` or the line end; a double quote after a
// backslash does not close.
std::int32_t QuotedBody(RangeState& range, const std::uint8_t* s, std::int32_t r,
                        std::uint8_t quote) {
    for (;;) {
        r = StopEnd(s, r, quote);
        if (s[r] != quote) {
            return r;
        }
        ++r;
        if (quote != '"' || s[r - 2] != '\\') {
            range = rsNone;
            return r;
        }
    }
}

// Takes name characters and returns the offset of the first other byte.
std::int32_t SkipIdent(const std::uint8_t* s, std::int32_t r) {
    return RunEnd<&BlockBits::ident>(s, r);
}

} // namespace

namespace {
// Positions are 32-bit; a longer text is scanned up to the limit.
constexpr auto kMaxText = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 1);
} // namespace

void TSynSannySyn::SetLine(std::string_view text, std::int32_t lineNumber) {
    ownText_.Assign(text.substr(0, kMaxText));
    sharedText_.reset();
    data_ = ownText_.data();
    StartScan(lineNumber);
}

void TSynSannySyn::SetLine(std::shared_ptr<const PaddedText> text, std::int32_t lineNumber) {
    if (text == nullptr || text->size() > kMaxText) {
        SetLine(text == nullptr ? std::string_view() : text->View(), lineNumber);
        return;
    }
    sharedText_ = std::move(text);
    data_ = sharedText_->data();
    StartScan(lineNumber);
}

void TSynSannySyn::StartScan(std::int32_t lineNumber) {
    lineNumber_ = lineNumber;
    run_ = 0;
    lookEnd_ = 0;
    // The first token of a scan has no previous token to carry a kind from.
    tokenKind_ = tkUnknown;
    Next();
}

std::string TSynSannySyn::GetToken() const {
    return std::string(TokenView());
}

constexpr std::array<TSynSannySyn::Rule, 256> TSynSannySyn::MakeDispatchTable() {
    std::array<Rule, 256> table{};
    table.fill(OtherRule);
    for (std::size_t c = 1; c <= 32; ++c) {
        table[c] = BlanksRule;
    }
    for (std::size_t c = 0; c < 256; ++c) {
        if (kSannyChars.keyChar[c]) {
            table[c] = WordRule;
        }
    }
    for (char c = '0'; c <= '9'; ++c) {
        table[static_cast<std::uint8_t>(c)] = NumberRule;
    }
    // Bytes that start a rule of their own.
    const std::pair<char, Rule> kOwnRules[] = {
        {'\0', EndRule},        {'\r', CRRule},    {'\n', LFRule},       {'{', BraceRule},
        {'/', SlashRule},       {';', SlashRule},  {'@', LabelRefRule},  {':', ColonRule},
        {'#', ModelRule},       {'$', GlobalRule}, {'&', AmpersandRule}, {'\'', ApostropheRule},
        {'"', DoubleQuoteRule},
    };
    for (const auto& [c, rule] : kOwnRules) {
        table[static_cast<std::uint8_t>(c)] = rule;
    }
    return table;
}

constexpr std::array<TSynSannySyn::Rule, 256> TSynSannySyn::kDispatch = MakeDispatchTable();

std::int32_t TSynSannySyn::EndRule(TSynSannySyn& lx, const std::uint8_t* /*s*/, std::int32_t r) {
    lx.tokenKind_ = tkNull;
    return r;
}

std::int32_t TSynSannySyn::BlanksRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.tokenKind_ = tkSpace;
    ++r;
    while (Is(s[r], ccControl)) {
        ++r;
    }
    return r;
}

std::int32_t TSynSannySyn::CRRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.tokenKind_ = tkSpace;
    ++r;
    return s[r] == '\n' ? r + 1 : r;
}

std::int32_t TSynSannySyn::LFRule(TSynSannySyn& lx, const std::uint8_t* /*s*/, std::int32_t r) {
    lx.tokenKind_ = tkSpace;
    return r + 1;
}

// The end, CR or LF rule for the line end at `r`.
std::int32_t TSynSannySyn::TakeLineEnd(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    switch (s[r]) {
    case 0:
        return EndRule(lx, s, r);
    case '\r':
        return CRRule(lx, s, r);
    default:
        return LFRule(lx, s, r);
    }
}

std::int32_t TSynSannySyn::BraceRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    ++r;
    if (s[r] == '$') {
        lx.range_ = rsDirective;
        r = BraceBody(lx, s, r + 1);
        lx.tokenKind_ = tkDirective;
    } else {
        lx.range_ = rsBraceComment;
        r = BraceBody(lx, s, r);
        lx.tokenKind_ = tkComment;
    }
    return r;
}

std::int32_t TSynSannySyn::BraceBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    if (Is(s[r], ccLineEnd)) {
        return TakeLineEnd(lx, s, r);
    }
    lx.tokenKind_ = lx.range_ == rsDirective ? tkDirective : tkComment;
    r = StopEnd(s, r, '}');
    if (s[r] == '}') {
        lx.range_ = rsNone;
        ++r;
    }
    return r;
}

std::int32_t TSynSannySyn::SlashRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    const std::uint8_t first = s[r];
    ++r;
    if (first == ';' || s[r] == '/') {
        lx.range_ = rsLineComment;
        lx.tokenKind_ = tkComment;
        return LineCommentBody(s, r);
    }
    lx.tokenKind_ = tkIdentifier;
    return r;
}

std::int32_t TSynSannySyn::LabelRefRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    ++r;
    if (Is(s[r], ccIdent)) {
        lx.range_ = rsLabel;
        r = LabelBody(lx, s, r);
        lx.tokenKind_ = tkLabel;
    }
    return r;
}

std::int32_t TSynSannySyn::LabelBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    r = SkipIdent(s, r);
    if (!Is(s[r], ccLineEnd)) {
        lx.range_ = rsNone;
        ++r;
    }
    return r;
}

std::int32_t TSynSannySyn::ColonRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    std::int32_t back = r - 1;
    while (back >= 0 && s[back] == ' ') {
        --back;
    }
    ++r;
    if (back < 0 || Is(s[back], ccLineEnd)) {
        lx.range_ = rsLabelDef;
        r = LabelBody(lx, s, r);
        lx.tokenKind_ = tkLabel;
    }
    return r;
}

std::int32_t TSynSannySyn::NameBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    return StopAt(lx.range_, s, SkipIdent(s, r));
}

std::int32_t TSynSannySyn::ModelRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.range_ = rsModel;
    lx.tokenKind_ = tkModel;
    return NameBody(lx, s, r + 1);
}

std::int32_t TSynSannySyn::GlobalRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.varKind_ = vkGlobal;
    lx.range_ = rsGlobalVar;
    lx.tokenKind_ = tkVar;
    return NameBody(lx, s, r + 1);
}

std::int32_t TSynSannySyn::WordRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    if (s[r + 1] == '$') {
        const std::uint8_t first = s[r] | 0x20; // either letter case
        if (first == 's' || first == 'v') {
            lx.varKind_ = first == 's' ? vkGlobalS : vkGlobalV;
            lx.range_ = rsGlobalVar;
            lx.tokenKind_ = tkVar;
            return NameBody(lx, s, r + 2);
        }
    }
    const BlockBits bits = ClassifyBlock(s + r);
    const std::int32_t identLen = LeadingRun(bits.ident);
    const std::int32_t keyLen = LeadingRun(bits.key);
    if (identLen == 16) {
        return WordRuleSlow(lx, s, r, keyLen);
    }
    // The key (leading letters and "_") is shorter than the word's block, so it is classed by
    // its first letter and length before any sum is taken.
    lx.tokenKind_ = lx.MayBeReserved(s[r], keyLen) ? lx.ClassifyKey(r, keyLen) : tkIdentifier;
    return r + identLen;
}

// A word that runs past its first block, whose key fills `keyLen` bytes of that block.
std::int32_t TSynSannySyn::WordRuleSlow(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r,
                                        std::int32_t keyLen) {
    lx.tokenKind_ =
        lx.ClassifyKey(r, keyLen < 16 ? keyLen : RunEnd<&BlockBits::key>(s, r + 16) - r);
    return SkipIdent(s, r + 16);
}

std::int32_t TSynSannySyn::AmpersandRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.varKind_ = vkAmpersand;
    lx.range_ = rsAmpersandVar;
    lx.tokenKind_ = tkVar;
    return StopAt(lx.range_, s, SkipDigits(s, r + 1));
}

// The look-ahead passes hex digits and stops at the first other byte; one block gives both that
// stop and the end of the leading digits, which a local variable or a decimal number takes.
// Numbers are short, so this rule handles a number that ends within its first block and calls
// nothing; NumberRuleSlow takes the rest.
std::int32_t TSynSannySyn::NumberRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    if (r >= lx.lookEnd_) {
        const BlockBits bits = ClassifyBlock(s + r);
        const std::int32_t hex = LeadingRun(bits.hex);
        if (hex < 16) {
            lx.lookEnd_ = r + hex;
            return NumberBody(lx, s, r, r + LeadingRun(bits.digits), r + hex);
        }
    }
    return NumberRuleSlow(lx, s, r);
}

// Every digit inside a run that an earlier look-ahead crossed stops at the same byte, so the stop
// is remembered and the digits are only counted when a rule takes them: a long run of one-byte
// digit tokens stays linear.
std::int32_t TSynSannySyn::NumberRuleSlow(TSynSannySyn& lx, const std::uint8_t* s,
                                          std::int32_t first) {
    if (first >= lx.lookEnd_) {
        const std::int32_t digitsEnd = SkipDigits(s, first);
        lx.lookEnd_ = RunEnd<&BlockBits::hex>(s, digitsEnd);
        return NumberBody(lx, s, first, digitsEnd, lx.lookEnd_);
    }
    const std::int32_t look = lx.lookEnd_;
    const std::uint8_t stop = s[look];
    const std::uint8_t prev = first > 0 ? s[first - 1] : 0;
    const bool takesDigits = stop == '@' || (stop != ':' && Is(prev, ccNumberDelim));
    return NumberBody(lx, s, first, takesDigits ? SkipDigits(s, first + 1) : first + 1, look);
}

// The number at `first`: its leading digits end at `digitsEnd`, its hex digits at `look`.
std::int32_t TSynSannySyn::NumberBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t first,
                                      std::int32_t digitsEnd, std::int32_t look) {
    const std::uint8_t stop = s[look];
    if (stop == '@') {
        lx.varKind_ = vkLocal;
        lx.range_ = rsLocalVar;
        lx.tokenKind_ = tkVar;
        std::int32_t r = digitsEnd;
        if (Is(s[r], ccLineEnd)) {
            return r;
        }
        ++r;
        const std::uint8_t type = s[r] | 0x20; // either letter case
        if (type == 's' || type == 'v') {
            lx.varKind_ = type == 's' ? vkLocalS : vkLocalV;
            ++r;
        }
        lx.range_ = rsNone;
        return r;
    }
    if (stop == ':') {
        // The name body would pass the hex digits the look-ahead passed and stop at the colon.
        lx.range_ = rsNone;
        lx.tokenKind_ = tkOpcode;
        return look;
    }
    // The byte before offset 0 reads as NUL, a delimiter of both kinds.
    const std::uint8_t prev = first > 0 ? s[first - 1] : 0;
    if (Is(prev, ccNumberDelim)) {
        lx.range_ = rsNumber;
        lx.tokenKind_ = tkNumber;
        return DecimalBody(lx, s, digitsEnd);
    }
    if ((prev | 0x20) == 'x' && first >= 2 && s[first - 2] == '0' &&
        (first == 2 || Is(s[first - 3], ccHexPrefixDelim))) {
        // The hex digits after this one end where the look-ahead stopped.
        lx.range_ = rsHexNumber;
        lx.tokenKind_ = tkNumber;
        return StopAt(lx.range_, s, look);
    }
    return first + 1;
}

// `r` is the end of the number's leading digits.
std::int32_t TSynSannySyn::DecimalBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    const std::uint8_t c = s[r];
    if (Is(c, ccLineEnd)) {
        return r;
    }
    if (c == '.' || (c == 'x' && Is(s[r + 1], ccDigit))) {
        ++r;
    }
    lx.range_ = rsNone;
    return r;
}

std::int32_t TSynSannySyn::ApostropheRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r) {
    lx.range_ = rsSingleQuoted;
    lx.tokenKind_ = tkString;
    return QuotedBody(lx.range_, s, r + 1, '\'');
}

std::int32_t TSynSannySyn::DoubleQuoteRule(TSynSannySyn& lx, const std::uint8_t* s,
                                           std::int32_t r) {
    lx.range_ = rsDoubleQuoted;
    lx.tokenKind_ = tkString;
    return QuotedBody(lx.range_, s, r + 1, '"');
}

std::int32_t TSynSannySyn::OtherRule(TSynSannySyn& lx, const std::uint8_t* /*s*/, std::int32_t r) {
    lx.tokenKind_ = tkUnknown;
    return r + 1;
}

} // namespace scrivane
