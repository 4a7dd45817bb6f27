/*
 * Runs the outline's steps in the order their data requires: facts, entry points, each entry's
 * reached lines, then the globals, which compare the reached lines of all entries. Duplicate
 * labels need the facts alone. The finished outline can be searched by label, and an entry's lines
 * can be joined back into text.
 */
#include "Outline.h"

#include "AsciiCase.h"
#include "EntryPoints.h"

namespace scrivane {
namespace {

std::vector<DuplicateLabel> FindDuplicates(const SourceFacts& facts) {
    std::vector<DuplicateLabel> duplicates;
    for (std::size_t i = 0; i < facts.LineCount(); ++i) {
        const std::string_view name = facts.labels.definitions[i];
        if (name.empty()) {
            continue;
        }
        const std::size_t first = facts.DefinitionOf(name);
        if (first != i) {
            duplicates.push_back({name, first + 1, i + 1});
        }
    }
    return duplicates;
}

} // namespace

Outline MakeOutline(const SourceText& source, const LineOpcodeReader& opcodes,
                    const ReferenceTables& tables) {
    const SourceFacts facts = GatherSourceFacts(source, opcodes, tables);
    Outline outline;
    outline.entries = FindEntryPoints(source, facts);
    for (EntryPoint& entry : outline.entries) {
        FollowEntryPoint(facts, entry);
    }
    FindSharedGlobals(facts, outline.entries);
    outline.duplicates = FindDuplicates(facts);
    return outline;
}

// The result points into outline.entries, so it holds only while the outline lives and that vector
// is not changed.
const EntryPoint* FindEntry(const Outline& outline, std::string_view label) {
    for (const EntryPoint& entry : outline.entries) {
        if (SameText(entry.label, label)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ExtractedText(const SourceText& source, const EntryPoint& entry) {
    // The 2 is for CR LF, so one reservation covers the whole text. An entry that reaches nothing
    // gives an empty string.
    std::size_t size = 0;
    for (const std::size_t line : entry.reached) {
        size += source.Line(line).size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const std::size_t line : entry.reached) {
        text += source.Line(line);
        text += "\r\n";
    }
    return text;
}

} // namespace scrivane
