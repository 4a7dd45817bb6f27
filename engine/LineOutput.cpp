// Phase 4 after the header: every source line is substituted, rewritten and appended.
#include "LineRewriter.h"
#include "OpcodeSubstitution.h"
#include "Phases.h"

namespace scrivane {

void WriteLines(RunContext& run) {
    std::string& out = run.state.ResultText;
    const std::size_t pieceSize = run.host.ResultPieceSize();
    std::string line;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (pieceSize > 0 && out.size() >= pieceSize) {
            run.host.AddResultPiece(out);
            out.clear();
        }
        const std::size_t start = out.size();
        const std::uint32_t opcode = run.state.LineOpcodes[i];
        if (IsThreadOpcode(opcode)) {
            line.assign(run.lines[i]);
            SubstituteThreadOpcodes(run, opcode, line, i);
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
