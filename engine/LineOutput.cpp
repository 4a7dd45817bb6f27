// Phase 4 after the header: every source line is substituted, rewritten and appended.
#include "LineRewriter.h"
#include "OpcodeSubstitution.h"
#include "Phases.h"

namespace scrivane {

void WriteLines(RunContext& run) {
    std::string& out = run.state.ResultText;
    const std::size_t pieceSize = run.host.ResultPieceSize();
    const auto& substituted = run.state.ThreadOpcodeLines;
    auto next = substituted.begin();
    std::string line;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (pieceSize > 0 && out.size() >= pieceSize) {
            run.host.AddResultPiece(out);
            out.clear();
        }
        const std::size_t start = out.size();
        if (next != substituted.end() && next->first == i) {
            line.assign(run.lines[i]);
            SubstituteThreadOpcodes(run, next->second, line, i);
            ++next;
            out += line;
        } else {
            // Most lines are rewritten where they land in the result, without a copy of their own.
            out += run.lines[i];
        }
        RewriteVariables(run, out, start);
        out += "\r\n";
    }
}

} // namespace scrivane
