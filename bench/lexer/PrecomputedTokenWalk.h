// The cheapest walk a lexer with a one-token-per-Next() interface can do: every token's end and
// kind are known before the walk starts, so Next() runs no rule at all. It only pops the next end
// from a bit set (one bit a byte) and the next kind (one byte a token), and stores the token's
// position, end and kind where the caller reads them between calls, as the lexer does.
//
// The benchmark runs it on the lexer's own tokens of the same script, so its rate is the ceiling
// for the lexer on that script on the machine at hand: whatever the rules cost comes on top.
#pragma once

#include "Sanny.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scrivane::bench {

class PrecomputedTokenWalk {
public:
    // Lexes `script` once with the lexer and keeps its token ends and kinds.
    explicit PrecomputedTokenWalk(const std::shared_ptr<const PaddedText>& script)
        : ends_(script->size() / 64 + 2, 0) {
        TSynSannySyn lexer;
        lexer.ResetRange();
        lexer.SetLine(script, 1);
        for (;;) {
            kinds_.push_back(lexer.GetTokenKindValue());
            if (lexer.GetEol()) {
                break;
            }
            const auto end =
                static_cast<std::size_t>(lexer.GetTokenPos()) + lexer.TokenView().size();
            ends_[end / 64] |= std::uint64_t{1} << (end % 64);
            lexer.Next();
        }
        // The final empty token ends one past the text, so that its end has a bit of its own.
        const std::size_t last = script->size() + 1;
        ends_[last / 64] |= std::uint64_t{1} << (last % 64);
    }

    // Out of line, as the lexer's SetLine is, so the walk's state lives in the object.
    [[gnu::noinline]] void Start() {
        word_ = 0;
        bits_ = ends_[0];
        next_ = 0;
        run_ = 0;
        Next();
    }

    void Next() {
        tokenPos_ = run_;
        while (bits_ == 0) {
            bits_ = ends_[++word_];
        }
        run_ = static_cast<std::int32_t>(word_ * 64 +
                                         static_cast<std::size_t>(std::countr_zero(bits_)));
        bits_ &= bits_ - 1;
        tokenKind_ = kinds_[next_++];
    }

    [[nodiscard]] bool GetEol() const { return tokenKind_ == tkNull; }
    [[nodiscard]] int GetTokenKind() const { return tokenKind_; }

private:
    std::vector<std::uint64_t> ends_;
    std::vector<TokenKind> kinds_;
    std::size_t word_ = 0;
    std::uint64_t bits_ = 0;
    std::size_t next_ = 0;
    std::int32_t run_ = 0;
    std::int32_t tokenPos_ = 0;
    TokenKind tokenKind_ = tkNull;
};

} // namespace scrivane::bench
