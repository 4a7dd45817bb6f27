// Phase 1's walk over the tokens: variables, and declaration blocks with their arrays, handed
// to a sink (DeclarationSinks.h). Used by DeclarationScan.cpp only.
#pragma once

#include "AsciiCase.h"
#include "DeclarationSinks.h"
#include "EngineText.h"
#include "ReferenceTables.h"
#include "Sanny.h"

#include <cstdint>
#include <future>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivane::declarations {

inline bool IsGlobalKind(VarKind k) {
    return k == vkGlobal || k == vkGlobalS || k == vkGlobalV;
}
inline bool IsLocalKind(VarKind k) {
    return k == vkLocal || k == vkLocalS || k == vkLocalV;
}

inline std::int64_t SizeOfKind(VarKind k) {
    switch (k) {
    case vkGlobalS:
    case vkLocalS:
        return 2;
    case vkGlobalV:
    case vkLocalV:
        return 4;
    default:
        return 1;
    }
}

// A lone ":", "@" or digit right after a variable reports the variable's kind without being a
// variable itself ("$a:" is "$a" and a colon); registering it would make a global named ":".
inline bool IsCarriedToken(std::string_view token) {
    return token.size() == 1 &&
           (token[0] == ':' || token[0] == '@' || (token[0] >= '0' && token[0] <= '9'));
}

// The run's side of a hand-over: from offset `from` on, where the record starts, its scan
// looks for the record's points.
class HandOverWatch {
public:
    HandOverWatch(std::int64_t from, std::future<std::vector<HandOver>> points)
        : from_(from), future_(std::move(points)) {}

    // After a top-level token that ends at `end`: true when the scan stops there.
    bool StopsAt(std::int64_t end, bool outsideComment) {
        if (end < from_ || gone_) {
            return false;
        }
        if (future_.valid()) {
            points_ = future_.get();
        }
        while (next_ < points_.size() && points_[next_].end < end) {
            ++next_;
        }
        gone_ = next_ == points_.size();
        return !gone_ && points_[next_].end == end && outsideComment;
    }
    [[nodiscard]] const HandOver& Taken() const { return points_[next_]; }

private:
    std::int64_t from_;
    std::future<std::vector<HandOver>> future_;
    std::vector<HandOver> points_;
    std::size_t next_ = 0;
    bool gone_ = false; // past every point: the scan goes on to the end
};

template <class Sink>
class DeclarationScanner {
public:
    DeclarationScanner(Sink& sink, TSynSannySyn& lexer, const ReferenceTables& tables,
                       std::int64_t length)
        : sink_(sink), lexer_(lexer), tables_(tables), length_(length) {}

    // Walks the tokens to the end of the text. With `watch` given, it stops instead at the
    // first hand-over point it reaches at its top level, and then returns true: from there on
    // the record's scan is the same as its own.
    bool Walk(HandOverWatch* watch) {
        while (!lexer_.GetEol()) {
            sink_.Pump();
            const TokenKind kind = lexer_.GetTokenKindValue();
            if (kind == tkVar && !IsCarriedToken(lexer_.TokenView())) {
                RegisterByKind(lexer_.TokenView());
            } else if (kind == tkKey && SameText(lexer_.TokenView(), "var")) {
                ReadDeclarationBlock();
            }
            UpdateProgress();
            const auto end =
                lexer_.GetTokenPos() + static_cast<std::int64_t>(lexer_.TokenView().size());
            sink_.TopLevel(lexer_, end);
            if (watch != nullptr && watch->StopsAt(end, lexer_.GetRange() != rsBraceComment)) {
                return true;
            }
            lexer_.Next();
        }
        return false;
    }

private:
    // The percentage only grows with the position, so it is recomputed only once the position
    // reaches the next point where the rounded value changes.
    void UpdateProgress() {
        const std::int64_t pos = lexer_.GetTokenPos();
        if (pos < nextChange_) {
            return;
        }
        // 100 * pos / length rounded half away from zero; pos and length are not negative.
        const std::int64_t percent = (200 * pos + length_) / (2 * length_);
        nextChange_ = ((2 * percent + 1) * length_ + 199) / 200;
        sink_.Progress(percent);
    }

    void SkipNoiseTokens() {
        for (;;) {
            const TokenKind k = lexer_.GetTokenKindValue();
            if (k != tkComment && k != tkSpace && k != tkUnknown) {
                return;
            }
            lexer_.Next();
        }
    }

    void ReadDeclarationBlock() {
        for (;;) {
            if (lexer_.GetEol()) {
                sink_.Report(sink_.tx()("Отсутствует ключ. слово end после var!"), 2);
                return;
            }
            lexer_.Next();
            const std::string_view name = lexer_.TokenView();
            if (lexer_.GetTokenKindValue() == tkVar && ReadDeclaration(name)) {
                continue;
            }
            if (lexer_.GetTokenKindValue() == tkKey) {
                if (lexer_.TokenView() == "end") {
                    return;
                }
                sink_.Report(sink_.tx()("Постороннее ключ. слово \"") + lexer_.GetToken() +
                                 sink_.tx()("\" внутри блока объявления переменных!"),
                             1);
            }
        }
    }

    // Reads the rest of a declaration after its variable. Returns true when an array was
    // registered and the rest of its line skipped, so the keyword check does not follow.
    bool ReadDeclaration(std::string_view name) {
        lexer_.Next();
        SkipNoiseTokens();
        if (lexer_.TokenView() == ":") {
            lexer_.Next();
            SkipNoiseTokens();
        }
        if (lexer_.GetTokenKindValue() != tkIdentifier) {
            return false;
        }
        if (!SameText(lexer_.TokenView(), "array")) {
            RegisterByKind(name);
            return false;
        }
        lexer_.Next();
        SkipNoiseTokens();
        if (lexer_.GetTokenKindValue() != tkNumber) {
            return false;
        }
        const std::int64_t count = StrToInt(lexer_.TokenView());
        RegisterArrayByKind(name, count * SizeOfKind(lexer_.GetVarKind()));
        // The rest of the line is ignored: up to the first token holding a line break.
        while (!lexer_.GetEol() && !HoldsLineBreak(lexer_)) {
            lexer_.Next();
        }
        return true;
    }

    void RegisterByKind(std::string_view name) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k)) {
            if (!tables_.IsNamedGlobal(name)) {
                sink_.Variable(true, name, SizeOfKind(k));
            }
        } else if (IsLocalKind(k)) {
            sink_.Variable(false, name, SizeOfKind(k));
        }
    }

    void RegisterArrayByKind(std::string_view name, std::int64_t slots) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k) || IsLocalKind(k)) {
            sink_.Array(IsGlobalKind(k), name, slots);
        }
    }

    Sink& sink_;
    TSynSannySyn& lexer_;
    const ReferenceTables& tables_;
    std::int64_t length_;
    std::int64_t nextChange_ = 0;
};

} // namespace scrivane::declarations
