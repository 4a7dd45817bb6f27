// Phase 4 after the header: every source line is substituted, rewritten and appended.
#include "LineRewriter.h"
#include "OpcodeSubstitution.h"
#include "Opcodes.h"
#include "Phases.h"

namespace scrivane {
namespace {

// Appends `line` rewritten, with its line end; true when the rewrite changed it. Lines are
// rewritten where they land in the result, without a copy of their own.
bool AppendRewritten(const RunContext& run, std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    out += line;
    const bool changed = RewriteVariables(run, out, start);
    out += "\r\n";
    return changed;
}

LineChange RewriteOutcome(bool changed) {
    return changed ? LineChange::Rewritten : LineChange::Unchanged;
}

// The text handed over to the host as it grows, a piece at a time when the host takes pieces.
class ResultSink {
public:
    explicit ResultSink(RunContext& run)
        : run_(run), out_(run.state.ResultText), map_(run.state.LineMap),
          mapping_(run.host.TakesLineMap()), pieceSize_(run.host.ResultPieceSize()) {
        if (mapping_) {
            map_.reserve(map_.size() + run.source.LineCount());
        }
    }

    // Line `i`; `substitute` is its opcode when the line is substituted first.
    void Line(std::size_t i, const std::uint32_t* substitute) {
        Flush();
        const auto number = static_cast<std::int32_t>(i + 1);
        if (substitute == nullptr) {
            const bool changed = AppendRewritten(run_, run_.source.Line(i), out_);
            Map(ResultLine{number, kNoOpcode, RewriteOutcome(changed)});
            return;
        }
        line_.assign(run_.source.Line(i));
        const LineChange change = SubstituteThreadOpcodes(run_, *substitute, line_, i);
        const bool changed = AppendRewritten(run_, line_, out_);
        if (change == LineChange::Unchanged) {
            Map(ResultLine{number, kNoOpcode, RewriteOutcome(changed)});
        } else {
            Map(ResultLine{number, static_cast<std::uint16_t>(*substitute), change});
        }
    }

private:
    void Map(const ResultLine& line) {
        if (mapping_) {
            map_.push_back(line);
        }
    }

    void Flush() {
        if (pieceSize_ > 0 && out_.size() >= pieceSize_) {
            run_.host.AddResultPiece(out_);
            out_.clear();
        }
    }

    RunContext& run_;
    std::string& out_;
    std::vector<ResultLine>& map_;
    bool mapping_;
    std::size_t pieceSize_;
    std::string line_;
};

} // namespace

void WriteLines(RunContext& run) {
    ResultSink sink(run);
    const auto& substituted = run.state.ThreadOpcodeLines;
    auto next = substituted.begin();
    for (std::size_t i = 0; i < run.source.LineCount(); ++i) {
        const bool hit = next != substituted.end() && next->first == i;
        sink.Line(i, hit ? &next->second : nullptr);
        next += hit ? 1 : 0;
    }
}

} // namespace scrivane
