// Phase 4 after the header: every source line is substituted, rewritten and appended.
#include "LineRewriter.h"
#include "OpcodeSubstitution.h"
#include "Phases.h"

namespace scrivane {

void WriteLines(RunContext& run) {
    std::string line;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        line.assign(run.lines[i]);
        SubstituteThreadOpcodes(run, line, i);
        RewriteVariables(run, line);
        run.state.ResultText += line;
        run.state.ResultText += "\r\n";
    }
}

} // namespace scrivane
