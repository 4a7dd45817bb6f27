/*
 * Gathers per-line facts in one lexer scan followed by plain loops. The scan yields labels, code
 * lines and uses of globals; the loops then derive opcodes, the start of each line's items, the
 * targets of references and the next code line. Their order matters: definitions must be complete
 * before targets are looked up, and opcodes and reference starts must exist before a line is
 * judged to lead elsewhere.
 */
#include "SourceFacts.h"

#include "Sanny.h"

namespace scrivane {
namespace {

bool IsGlobalKind(VarKind kind) {
    return kind == vkGlobal || kind == vkGlobalS || kind == vkGlobalV;
}

bool IsCodeToken(TokenKind kind) {
    return kind != tkSpace && kind != tkComment && kind != tkNull;
}

// Which lines hold code, and every global variable token, named from its "$".
class TokenFacts final : public SourceTokenListener {
public:
    TokenFacts(const SourceText& source, SourceFacts& facts, const ReferenceTables& tables)
        : facts_(facts), tables_(tables), lines_(source) {
        // Sized before the scan, because OnToken writes to it by line index.
        facts_.holdsCode.assign(source.LineCount(), false);
    }

    void OnToken(const TSynSannySyn& lexer) override {
        const TokenKind kind = lexer.GetTokenKindValue();
        if (!IsCodeToken(kind)) {
            return;
        }
        const std::size_t line = lines_(static_cast<std::size_t>(lexer.GetTokenPos()));
        facts_.holdsCode[line] = true;
        if (kind == tkVar && IsGlobalKind(lexer.GetVarKind())) {
            TakeGlobal(line, lexer.TokenView());
        }
    }

private:
    void TakeGlobal(std::size_t line, std::string_view token) {
        // Anything before the "$" is cut off, so x$AB and $AB count as one global. A token that
        // ends at its "$" names nothing and is skipped.
        const auto dollar = token.find('$');
        if (dollar == std::string_view::npos || dollar + 1 == token.size()) {
            return;
        }
        const std::string_view name = token.substr(dollar);
        if (tables_.IsNamedGlobal(name)) {
            return;
        }
        // The index equals the number of spellings only when the name is new. That keeps
        // globalSpellings parallel to globalNames and preserves the first spelling.
        const std::size_t index = facts_.globalNames.Add(name, true);
        if (index == facts_.globalSpellings.size()) {
            facts_.globalSpellings.push_back(name);
        }
        facts_.globalUses.emplace_back(line, index);
    }

    SourceFacts& facts_;
    const ReferenceTables& tables_;
    LineOfOffset lines_;
};

// Per line, where its items of a list in line order start; one more at the end.
template <typename Item, typename LineOf>
std::vector<std::size_t> StartsByLine(const std::vector<Item>& items, std::size_t lines,
                                      LineOf lineOf) {
    std::vector<std::size_t> starts(lines + 1, 0);
    std::size_t i = 0;
    for (std::size_t line = 0; line <= lines; ++line) {
        starts[line] = i;
        while (i < items.size() && lineOf(items[i]) == line) {
            ++i;
        }
    }
    return starts;
}

} // namespace

SourceFacts GatherSourceFacts(const SourceText& source, const LineOpcodeReader& opcodes,
                              const ReferenceTables& tables) {
    SourceFacts facts;
    TokenFacts tokens(source, facts, tables);
    // This call drives OnToken, so holdsCode and globalUses are filled only once it returns.
    facts.labels = ScanSourceLabels(source, &tokens);
    const std::size_t count = source.LineCount();
    facts.opcodes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        facts.opcodes[i] = opcodes(source.Line(i));
        if (const std::string_view name = facts.labels.definitions[i]; !name.empty()) {
            facts.definitions.Add(name, i);
        }
    }
    facts.referenceStarts = StartsByLine(facts.labels.references, count,
                                         [](const LabelReference& r) { return r.line; });
    facts.followsReferences.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        facts.followsReferences[i] = facts.referenceStarts[i] != facts.referenceStarts[i + 1] &&
                                     !IsThreadCreationOpcode(facts.opcodes[i]) &&
                                     !IsDefineLine(source.Line(i));
    }
    facts.referenceTargets.reserve(facts.labels.references.size());
    // A separate pass after all definitions are in, since a reference may point forward. One
    // target is pushed per reference, found or not, so referenceStarts serves both lists.
    for (const LabelReference& reference : facts.labels.references) {
        facts.referenceTargets.push_back(facts.DefinitionOf(reference.name));
    }
    facts.globalUseStarts =
        StartsByLine(facts.globalUses, count, [](const auto& use) { return use.first; });
    facts.nextCodeLine.assign(count, kNoLineIndex);
    std::size_t next = kNoLineIndex;
    for (std::size_t i = count; i-- > 0;) {
        facts.nextCodeLine[i] = next;
        if (facts.holdsCode[i]) {
            next = i;
        }
    }
    return facts;
}

} // namespace scrivane
