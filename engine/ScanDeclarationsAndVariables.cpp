// Phase 1: every variable token counts; `var` ... `end` blocks add arrays with slot counts.
#include "AsciiCase.h"
#include "Phases.h"
#include "SourceLabels.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane {
namespace {

bool IsGlobalKind(VarKind k) {
    return k == vkGlobal || k == vkGlobalS || k == vkGlobalV;
}
bool IsLocalKind(VarKind k) {
    return k == vkLocal || k == vkLocalS || k == vkLocalV;
}

std::int64_t SizeOfKind(VarKind k) {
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
bool IsCarriedToken(std::string_view token) {
    return token.size() == 1 &&
           (token[0] == ':' || token[0] == '@' || (token[0] >= '0' && token[0] <= '9'));
}

// A token holding a line break: the blanks or line end between two lines.
bool HoldsLineBreak(const TSynSannySyn& lexer) {
    return lexer.GetTokenKindValue() == tkSpace &&
           lexer.TokenView().find_first_of("\r\n") != std::string_view::npos;
}

class DeclarationScanner {
public:
    DeclarationScanner(RunContext& run, std::int64_t length)
        : run_(run), lexer_(run.lexer), length_(length), labels_(run.source) {}

    // Walks the tokens to the end of the text; the labels are gathered on the way.
    SourceLabels Walk() {
        labels_.Take(lexer_, rsNone);
        while (!lexer_.GetEol()) {
            run_.host.CheckForStop();
            const TokenKind kind = lexer_.GetTokenKindValue();
            if (kind == tkVar && !IsCarriedToken(lexer_.TokenView())) {
                RegisterByKind(lexer_.TokenView());
            } else if (kind == tkKey && SameText(lexer_.TokenView(), "var")) {
                ReadDeclarationBlock();
            }
            UpdateProgress();
            Next();
        }
        return labels_.Finish();
    }

private:
    [[nodiscard]] const EngineText& tx() const { return run_.tx; }

    // Every token the walk passes goes through here, so the label scan sees each once.
    void Next() {
        const std::intptr_t rangeBefore = lexer_.GetRange();
        lexer_.Next();
        labels_.Take(lexer_, rangeBefore);
    }
    void Report(std::string message, ReportLevel level) {
        run_.Report(std::move(message), level, kNoLine);
    }

    // The percentage only grows with the position, so it is recomputed, and reported, only once
    // the position reaches the next point where the rounded value changes.
    void UpdateProgress() {
        const std::int64_t pos = lexer_.GetTokenPos();
        if (pos < nextChange_) {
            return;
        }
        // 100 * pos / length rounded half away from zero; pos and length are not negative.
        const std::int64_t percent = (200 * pos + length_) / (2 * length_);
        nextChange_ = ((2 * percent + 1) * length_ + 199) / 200;
        run_.host.SetProgress(static_cast<int>(percent));
    }

    void SkipNoiseTokens() {
        for (;;) {
            const TokenKind k = lexer_.GetTokenKindValue();
            if (k != tkComment && k != tkSpace && k != tkUnknown) {
                return;
            }
            Next();
        }
    }

    void ReadDeclarationBlock() {
        for (;;) {
            if (lexer_.GetEol()) {
                Report(tx()(MessageId::MissingEndAfterVar), ReportLevel::Important);
                return;
            }
            Next();
            const std::string_view name = lexer_.TokenView();
            if (lexer_.GetTokenKindValue() == tkVar && ReadDeclaration(name)) {
                continue;
            }
            if (lexer_.GetTokenKindValue() == tkKey) {
                if (lexer_.TokenView() == "end") {
                    return;
                }
                Report(JoinText({tx()(MessageId::StrayKeywordBefore), lexer_.TokenView(),
                                 tx()(MessageId::StrayKeywordAfter)}),
                       ReportLevel::Warning);
            }
        }
    }

    // Reads the rest of a declaration after its variable. Returns true when an array was
    // registered and the rest of its line skipped, so the keyword check does not follow.
    bool ReadDeclaration(std::string_view name) {
        Next();
        SkipNoiseTokens();
        if (lexer_.TokenView() == ":") {
            Next();
            SkipNoiseTokens();
        }
        if (lexer_.GetTokenKindValue() != tkIdentifier) {
            return false;
        }
        if (!SameText(lexer_.TokenView(), "array")) {
            RegisterByKind(name);
            return false;
        }
        Next();
        SkipNoiseTokens();
        if (lexer_.GetTokenKindValue() != tkNumber) {
            return false;
        }
        const std::int64_t count = StrToInt(lexer_.TokenView());
        RegisterArrayByKind(name, count * SizeOfKind(lexer_.GetVarKind()));
        // The rest of the line is ignored: up to the first token holding a line break.
        while (!lexer_.GetEol() && !HoldsLineBreak(lexer_)) {
            Next();
        }
        return true;
    }

    void RegisterByKind(std::string_view name) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k)) {
            // Most tokens repeat a listed name, which adding leaves as it is: one lookup
            // settles them before the builder's names are asked.
            if (!run_.state.GlobalVars.Contains(name) && !run_.tables.IsNamedGlobal(name)) {
                AddVariable(true, name, SizeOfKind(k));
            }
        } else if (IsLocalKind(k)) {
            AddVariable(false, name, SizeOfKind(k));
        }
    }

    void RegisterArrayByKind(std::string_view name, std::int64_t slots) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k) || IsLocalKind(k)) {
            AddArray(IsGlobalKind(k), name, slots);
        }
    }

    void AddVariable(bool global, std::string_view name, std::int64_t size) {
        auto& list = global ? run_.state.GlobalVars : run_.state.LocalVars;
        const std::size_t before = list.size();
        list.Add(name, size);
        if (list.size() != before) {
            const MessageId lead =
                global ? MessageId::FoundGlobalVariable : MessageId::FoundLocalVariable;
            Report(
                JoinText({tx()(lead), name, tx()(MessageId::VariableSize), std::to_string(size)}),
                ReportLevel::Information);
        }
    }

    void AddArray(bool global, std::string_view name, std::int64_t slots) {
        auto& list = global ? run_.state.GlobalVars : run_.state.LocalVars;
        const std::size_t index = list.Add(name, slots);
        list.ValueAt(index) = slots;
        auto& flags = global ? run_.state.GlobalArrayFlags : run_.state.LocalArrayFlags;
        flags.resize(std::max(flags.size(), index + 1));
        flags[index] = true;
        const MessageId lead = global ? MessageId::FoundGlobalArray : MessageId::FoundLocalArray;
        Report(JoinText({tx()(lead), name, tx()(MessageId::ArraySize), std::to_string(slots),
                         tx()(MessageId::ArraySlots)}),
               ReportLevel::Information);
    }

    RunContext& run_;
    TSynSannySyn& lexer_;
    std::int64_t length_;
    std::int64_t nextChange_ = 0;
    SourceLabelScan labels_;
};

} // namespace

void ScanDeclarationsAndVariables(RunContext& run,
                                  const std::shared_ptr<const PaddedText>& sourceText) {
    run.lexer.ResetRange();
    run.lexer.SetLine(sourceText, 1);
    run.state.Labels =
        DeclarationScanner(run, static_cast<std::int64_t>(sourceText->size())).Walk();
}

} // namespace scrivane
