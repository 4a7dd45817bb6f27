// The labels of a whole source: which line defines which label and where labels are referred
// to, read the same way by a conversion run (for labels it cannot find) and by the outline of a
// whole main script. The source is walked once by the lexer over the text joined by CR LF, as
// the run's token walk does; a token belongs to the line on which it starts.
#pragma once

#include "Sanny.h"
#include "SourceLines.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace scrivane {

struct LabelReference {
    std::size_t line = 0;  // 0-based
    std::string_view name; // the name characters after "@", as written
};

struct SourceLabels {
    // Per line: the label it defines, or empty. A line defines a label when it does not begin
    // inside a brace comment an earlier line opened and, after its blanks, TABs and brace
    // comments, begins with ":" and a name character.
    std::vector<std::string_view> definitions;
    // Every label reference in the order of the text: a label token starting with "@" that
    // does not follow a name character (the "@" inside a model name such as #TW@T is none).
    std::vector<LabelReference> references;
    // Per line: whether a token other than blanks and comments starts on it.
    std::vector<bool> holdsCode;
};

// What else a walk over a source's tokens wants to see; the label scan calls it for every token.
class SourceTokenListener {
public:
    virtual ~SourceTokenListener() = default;
    // The lexer stands at a token that starts on `line` (0-based).
    virtual void OnToken(std::size_t line, const TSynSannySyn& lexer) = 0;
};

// Walks the whole source once. `listener`, when given, sees every token on the way.
SourceLabels ScanSourceLabels(const SourceText& source, SourceTokenListener* listener = nullptr);

// The `index`-th word of `line` (0-based), words standing apart by blanks, TABs and brace
// comments; empty when the line has fewer words.
std::string_view LineWord(std::string_view line, std::size_t index);

// Whether the line's first word is DEFINE, in any letter case.
bool IsDefineLine(std::string_view line);

// Whether the opcode creates a thread at a label (004F, 00D7).
constexpr bool IsThreadCreationOpcode(std::uint32_t opcode) {
    return opcode == 0x004F || opcode == 0x00D7;
}

} // namespace scrivane
