// TSynSannySyn: the script language lexer. One pure state machine over 8-bit bytes that serves
// two clients: editors hand it one line at a time and carry GetRange() from line to line;
// the conversion run hands it the whole text at once and walks every token to tkNull.
// It names token kinds only; how a kind looks on screen is the editor's business.
//
// Contract:
//  * every byte of the text lands in exactly one token; no operation fails;
//  * the text ends at its first NUL byte;
//  * nothing is allocated while scanning; only GetToken() builds a string;
//  * when GetEol() turns true the range is rsNone or rsBraceComment.
#pragma once

#include "PaddedText.h"
#include "SannyTokens.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace scrivane {

class TSynSannySyn {
public:
    TSynSannySyn() = default;
    ~TSynSannySyn() = default;
    TSynSannySyn(const TSynSannySyn&) = delete;
    TSynSannySyn& operator=(const TSynSannySyn&) = delete;
    TSynSannySyn(TSynSannySyn&&) = delete;
    TSynSannySyn& operator=(TSynSannySyn&&) = delete;

    // --- scanning -------------------------------------------------------------------------
    // Keeps a private copy of the text (the caller may drop its own), stores the line number,
    // moves to offset 0 and scans the first token. The range is left as it is.
    void SetLine(std::string_view text, std::int32_t lineNumber);
    // The same without a copy: the instance shares the text until the next SetLine. The
    // conversion run hands over a whole script this way.
    void SetLine(std::shared_ptr<const PaddedText> text, std::int32_t lineNumber);
    // Scans the token at the run position. Inline: the conversion run calls it once per token.
    void Next() {
        const std::uint8_t* s = Bytes();
        const std::int32_t r = run_;
        tokenPos_ = r;
        if (range_ == rsBraceComment) {
            run_ = BraceBody(*this, s, r);
            return;
        }
        range_ = rsNone;
        run_ = kDispatch[s[r]](*this, s, r);
    }
    [[nodiscard]] bool GetEol() const { return tokenKind_ == tkNull; }
    [[nodiscard]] std::string GetToken() const;
    // The current token without a copy; valid until the next SetLine.
    [[nodiscard]] std::string_view TokenView() const {
        return {data_ + tokenPos_, static_cast<std::size_t>(run_ - tokenPos_)};
    }
    [[nodiscard]] int GetTokenKind() const { return tokenKind_; }
    [[nodiscard]] TokenKind GetTokenKindValue() const { return tokenKind_; }
    [[nodiscard]] std::int32_t GetTokenPos() const { return tokenPos_; }
    [[nodiscard]] std::intptr_t GetRange() const { return range_; }
    void SetRange(std::intptr_t value) { range_ = static_cast<RangeState>(value & 0xFF); }
    void ResetRange() { range_ = rsNone; }
    [[nodiscard]] VarKind GetVarKind() const { return varKind_; }
    [[nodiscard]] std::int32_t LineNumber() const { return lineNumber_; }

    // Classifies the word starting at offset `pos` (a letter or "_") by the letter-sum hash and
    // leaves the key length in the instance.
    TokenKind ReservedWordLookup(std::int32_t pos);
    // The same for a word whose key (its leading letters and "_") is known to be `keyLen` long.
    TokenKind ClassifyKey(std::int32_t pos, std::int32_t keyLen);
    // False when no reserved word of `keyLen` letters starts with `first` (either case).
    [[nodiscard]] static bool MayBeReserved(std::uint8_t first, std::int32_t keyLen) {
        return keyLen < static_cast<std::int32_t>(kReservedStarts.size()) &&
               ((kReservedStarts[static_cast<std::size_t>(keyLen)] >> (first & 0x1F)) & 1u) != 0;
    }
    [[nodiscard]] std::int32_t KeyLength() const { return keyLen_; }

    // A reserved-word slot: the words filed under one hash value, in test order.
    struct ReservedWord {
        std::string_view word;
        TokenKind kind;
    };
    struct ReservedSlot {
        std::array<ReservedWord, 3> words{};
        std::uint8_t count = 0;
    };
    static constexpr int kReservedSlots = 376;
    [[nodiscard]] static const ReservedSlot& ReservedWordSlot(int hash) {
        return kReservedWordTable[static_cast<std::size_t>(hash)];
    }

private:
    // A scanning rule starts at the token's first byte, offset `r` of the text `s`, sets the
    // token kind, range and VarKind as it goes, and returns the offset after the token.
    using Rule = std::int32_t (*)(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);

    [[nodiscard]] const std::uint8_t* Bytes() const {
        return reinterpret_cast<const std::uint8_t*>(data_);
    }
    [[nodiscard]] std::uint8_t At(std::int32_t i) const { return Bytes()[i]; }

    // Built at compile time (Sanny.cpp, SannyReservedWords.cpp).
    static constexpr std::array<Rule, 256> MakeDispatchTable();
    static const std::array<Rule, 256> kDispatch;
    static const std::array<ReservedSlot, kReservedSlots> kReservedWordTable;
    // Per key length, a bit for the low five bits of each reserved word's first letter.
    static const std::array<std::uint32_t, 32> kReservedStarts;

    static std::int32_t EndRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t BlanksRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t CRRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t LFRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t BraceRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t BraceBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t SlashRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t LabelRefRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t LabelBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t ColonRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t ModelRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t GlobalRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t WordRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    [[gnu::noinline]] static std::int32_t WordRuleSlow(TSynSannySyn& lx, const std::uint8_t* s,
                                                       std::int32_t r, std::int32_t keyLen);
    static std::int32_t AmpersandRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t NumberRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    [[gnu::noinline]] static std::int32_t NumberRuleSlow(TSynSannySyn& lx, const std::uint8_t* s,
                                                         std::int32_t first);
    [[gnu::always_inline]] static inline std::int32_t
    NumberBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t first, std::int32_t digitsEnd,
               std::int32_t look);
    static std::int32_t DecimalBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t ApostropheRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t DoubleQuoteRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t NameBody(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t TakeLineEnd(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);
    static std::int32_t OtherRule(TSynSannySyn& lx, const std::uint8_t* s, std::int32_t r);

    void StartScan(std::int32_t lineNumber);

    // The text scanned: a private copy, or a shared one.
    PaddedText ownText_;
    std::shared_ptr<const PaddedText> sharedText_;
    const char* data_ = "";
    std::int32_t lineNumber_ = 0;
    RangeState range_ = rsNone;
    std::int32_t run_ = 0;
    std::int32_t lookEnd_ = 0; // where the last number look-ahead stopped
    std::int32_t keyLen_ = 0;
    std::int32_t tokenPos_ = 0;
    TokenKind tokenKind_ = tkClass;
    VarKind varKind_ = vkGlobal;
};

} // namespace scrivane
