#include "EntryPoints.h"

#include "AsciiCase.h"

namespace scrivane {
namespace {

// The kind of entry point a line names at its first label reference, if any.
std::optional<EntryKind> KindNamedBy(const SourceText& source, const SourceFacts& facts,
                                     std::size_t line) {
    // The opcode is tested before the words, so a thread-creating line is recognised whatever its
    // text says.
    if (IsThreadCreationOpcode(facts.opcodes[line])) {
        return EntryKind::Thread;
    }
    const std::string_view text = source.Line(line);
    if (!IsDefineLine(text)) {
        return std::nullopt;
    }
    const std::string_view what = LineWord(text, 1);
    if (SameText(what, "MISSION")) {
        return EntryKind::Mission;
    }
    if (SameText(what, "SCRIPT")) {
        return EntryKind::Script;
    }
    return std::nullopt;
}

std::optional<std::size_t> LineNumber(std::size_t index) {
    return index == kNoLineIndex ? std::nullopt : std::optional<std::size_t>(index + 1);
}

} // namespace

std::vector<EntryPoint> FindEntryPoints(const SourceText& source, const SourceFacts& facts) {
    std::vector<EntryPoint> entries;
    NameList<bool> named;
    EntryPoint top;
    top.label = "main";
    top.line = source.LineCount() > 0 ? std::optional<std::size_t>(1) : std::nullopt;
    entries.push_back(top);
    // Taken in advance, so a later reference to "main" makes no second entry.
    named.Add(top.label, true);
    const auto& references = facts.labels.references;
    for (std::size_t line = 0; line < facts.LineCount(); ++line) {
        const std::size_t first = facts.referenceStarts[line];
        // Equal starts mean a line without references. This has to come before references[first],
        // which would read a later line's reference or run past the end.
        if (first == facts.referenceStarts[line + 1]) {
            continue;
        }
        const std::optional<EntryKind> kind = KindNamedBy(source, facts, line);
        const std::string_view label = references[first].name;
        if (!kind || named.Contains(label)) {
            continue;
        }
        named.Add(label, true);
        EntryPoint entry;
        entry.kind = *kind;
        entry.label = label;
        entry.namedAt = line + 1;
        entry.line = LineNumber(facts.DefinitionOf(label));
        if (*kind == EntryKind::Mission) {
            entry.missionNumber = LineWord(source.Line(line), 2);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace scrivane
