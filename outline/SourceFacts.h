// What the outline needs to know of every line, gathered in one walk of the lexer.
#pragma once

#include "LineOpcodeReader.h"
#include "NameList.h"
#include "ReferenceTables.h"
#include "SourceLabels.h"
#include "SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace scrivane {

// A line index (counted from 0) that names no line.
inline constexpr std::size_t kNoLineIndex = static_cast<std::size_t>(-1);

struct SourceFacts {
    SourceLabels labels;
    std::vector<std::uint32_t> opcodes; // per line
    // Label name -> the 0-based line of its first definition.
    NameList<std::size_t> definitions;
    // Per line, where its references start in labels.references; one more at the end.
    std::vector<std::size_t> referenceStarts;
    // Per reference: the line of its label's first definition, or kNoLineIndex.
    std::vector<std::size_t> referenceTargets;
    // Per line: whether its references lead elsewhere. Not on a DEFINE line, nor on a
    // thread-creation line, whose labels name other entry points.
    std::vector<bool> followsReferences;
    // Per line: whether a token other than blanks and comments starts on it.
    std::vector<bool> holdsCode;
    // Per line: the next line after it that holds code, or kNoLineIndex.
    std::vector<std::size_t> nextCodeLine;
    // The globals in the order of the text, as (line, index into globalNames); the builder's
    // named globals are left out.
    std::vector<std::pair<std::size_t, std::size_t>> globalUses;
    std::vector<std::size_t> globalUseStarts; // per line, as referenceStarts
    NameList<bool> globalNames;
    // Per global, as first written: a view into the source, which outlives these facts.
    std::vector<std::string_view> globalSpellings;

    [[nodiscard]] std::size_t LineCount() const { return opcodes.size(); }
    // The line of the first definition of `name`, or kNoLineIndex.
    [[nodiscard]] std::size_t DefinitionOf(std::string_view name) const {
        const std::ptrdiff_t i = definitions.IndexOf(name);
        return i < 0 ? kNoLineIndex : definitions[static_cast<std::size_t>(i)].value;
    }
};

SourceFacts GatherSourceFacts(const SourceText& source, const LineOpcodeReader& opcodes,
                              const ReferenceTables& tables);

} // namespace scrivane
