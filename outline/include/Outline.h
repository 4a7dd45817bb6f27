// The outline of a whole source, such as a main script: its entry points (the top, the threads
// that `create_thread` lines start, the missions and external scripts of its DEFINE lines), the
// lines each of them reaches through jumps, gosubs and falling through, and what they share.
// Pure C++ on one thread, no I/O. Names and texts are views into the source, which must outlive
// the outline.
#pragma once

#include "LineOpcodeReader.h"
#include "ReferenceTables.h"
#include "SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

enum class EntryKind : std::uint8_t { Main, Thread, Mission, Script };

// A label reference on a reached line whose name no line defines.
struct OutsideLabel {
    std::string_view label; // as written
    std::size_t line = 0;   // 1-based
};

// A thread that a reached line starts.
struct StartedThread {
    std::string_view label; // as written on the first line that starts it
    std::size_t line = 0;   // 1-based, that line
};

// A global of an entry point's reached lines that other entry points' lines use too.
struct SharedGlobal {
    std::string_view name;         // from its "$", as first written in the source
    std::size_t line = 0;          // 1-based, its first use among the entry point's lines
    std::vector<std::size_t> with; // the other entry points, as indices in entry order
};

struct EntryPoint {
    EntryKind kind = EntryKind::Main;
    std::string_view label;           // as written where it is named; "main" for the top
    std::string_view missionNumber;   // a mission's number: the third word of its DEFINE line
    std::size_t namedAt = 1;          // 1-based line that names it
    std::optional<std::size_t> line;  // 1-based definition line; none when no line defines it
    std::vector<std::size_t> reached; // 0-based line indices, in source order
    std::vector<OutsideLabel> outside;
    std::vector<StartedThread> starts;
    std::vector<SharedGlobal> sharedGlobals;
};

// A label that more than one line defines: the first definition counts.
struct DuplicateLabel {
    std::string_view label; // as written on the later line
    std::size_t first = 0;  // 1-based
    std::size_t again = 0;  // 1-based
};

struct Outline {
    std::vector<EntryPoint> entries; // the top first, then in the order of the naming lines
    std::vector<DuplicateLabel> duplicates;
};

// Line opcodes come from `opcodes` (which may throw EIncorrectSymbol); the builder's named
// globals of `tables` are shared by everyone and so count as shared by no one.
Outline MakeOutline(const SourceText& source, const LineOpcodeReader& opcodes,
                    const ReferenceTables& tables);

// The entry point that `label` names (letter case ignored; "main" is the top), or null.
const EntryPoint* FindEntry(const Outline& outline, std::string_view label);

// The entry point's reached lines in source order, each followed by CR LF.
std::string ExtractedText(const SourceText& source, const EntryPoint& entry);

} // namespace scrivane
