// Phase 4 after the header: every source line is substituted, rewritten and appended. A long
// source has the later half of its lines rewritten on a second thread meanwhile; the lines
// whose opcodes are substituted may ask the host, so they wait for this thread in their turn.
#include "LineRewriter.h"
#include "OpcodeSubstitution.h"
#include "Phases.h"
#include "SecondThread.h"

#include <algorithm>
#include <exception>

namespace scrivane {
namespace {

using SubstitutedLines = std::vector<std::pair<std::size_t, std::uint32_t>>;

// Appends `line` rewritten, with its line end. Lines are rewritten where they land in the
// result, without a copy of their own.
void AppendRewritten(const RunContext& run, std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    out += line;
    RewriteVariables(run, out, start);
    out += "\r\n";
}

// The text handed over to the host as it grows, a piece at a time when the host takes pieces.
class ResultSink {
public:
    explicit ResultSink(RunContext& run)
        : run_(run), out_(run.state.ResultText), pieceSize_(run.host.ResultPieceSize()) {}

    // Line `i`; `substitute` is its opcode when the line is substituted first.
    void Line(std::size_t i, const std::uint32_t* substitute) {
        Flush();
        if (substitute == nullptr) {
            AppendRewritten(run_, run_.lines[i], out_);
            return;
        }
        line_.assign(run_.lines[i]);
        SubstituteThreadOpcodes(run_, *substitute, line_, i);
        AppendRewritten(run_, line_, out_);
    }

    // Lines made elsewhere, each ending in CR LF (which no line holds otherwise) but the last
    // when an error cut it short. The pieces break between the same lines as if the lines had
    // come one at a time.
    void Lines(std::string_view text) {
        if (pieceSize_ == 0) {
            out_ += text;
            return;
        }
        std::size_t pos = 0;
        while (pos < text.size()) {
            Flush();
            // The first line end that brings the text held up to a piece.
            const std::size_t need = pieceSize_ - out_.size();
            const std::size_t from = pos + std::max<std::size_t>(need, 2) - 2;
            const std::size_t at = from < text.size() ? text.find("\r\n", from) : text.npos;
            const std::size_t end = at == text.npos ? text.size() : at + 2;
            if (out_.empty() && end < text.size()) {
                run_.host.AddResultPiece(text.substr(pos, end - pos));
            } else {
                out_ += text.substr(pos, end - pos);
            }
            pos = end;
        }
    }

private:
    void Flush() {
        if (pieceSize_ > 0 && out_.size() >= pieceSize_) {
            run_.host.AddResultPiece(out_);
            out_.clear();
        }
    }

    RunContext& run_;
    std::string& out_;
    std::size_t pieceSize_;
    std::string line_;
};

// Lines [from, to) written by the run's own thread.
void WriteRange(ResultSink& sink, const SubstitutedLines& substituted, std::size_t from,
                std::size_t to) {
    auto next = std::lower_bound(substituted.begin(), substituted.end(),
                                 std::pair<std::size_t, std::uint32_t>{from, 0});
    for (std::size_t i = from; i < to; ++i) {
        const bool hit = next != substituted.end() && next->first == i;
        sink.Line(i, hit ? &next->second : nullptr);
        next += hit ? 1 : 0;
    }
}

// Lines [from, end) rewritten by a second thread, without the substituted ones: for each of
// those, where it goes in the text.
struct RewrittenLines {
    struct Gap {
        std::size_t line;
        std::uint32_t opcode;
        std::size_t offset; // in text
    };
    std::string text;
    std::vector<Gap> gaps;
    std::exception_ptr error; // ends the text, as it would have ended the run's own
};

RewrittenLines RewriteFrom(const RunContext& run, std::size_t from) {
    RewrittenLines part;
    const auto& substituted = run.state.ThreadOpcodeLines;
    auto next = std::lower_bound(substituted.begin(), substituted.end(),
                                 std::pair<std::size_t, std::uint32_t>{from, 0});
    std::size_t bytes = 0;
    for (std::size_t i = from; i < run.lines.size(); ++i) {
        bytes += run.lines[i].size() + 2;
    }
    part.text.reserve(bytes + bytes / 8);
    try {
        for (std::size_t i = from; i < run.lines.size(); ++i) {
            if (next != substituted.end() && next->first == i) {
                part.gaps.push_back({i, next->second, part.text.size()});
                ++next;
            } else {
                AppendRewritten(run, run.lines[i], part.text);
            }
        }
    } catch (...) {
        // Thrown by the run after the lines before it.
        part.error = std::current_exception();
    }
    return part;
}

} // namespace

void WriteLines(RunContext& run) {
    ResultSink sink(run);
    const auto& substituted = run.state.ThreadOpcodeLines;
    const std::size_t count = run.lines.size();
    if (count < 2 || count < run.options.secondThreadFromLines) {
        WriteRange(sink, substituted, 0, count);
        return;
    }
    const std::size_t half = count / 2;
    SecondThread<RewrittenLines> later([&run, half] { return RewriteFrom(run, half); });
    WriteRange(sink, substituted, 0, half);
    const RewrittenLines part = later.Take();
    std::size_t at = 0;
    for (const auto& gap : part.gaps) {
        sink.Lines(std::string_view(part.text).substr(at, gap.offset - at));
        sink.Line(gap.line, &gap.opcode);
        at = gap.offset;
    }
    sink.Lines(std::string_view(part.text).substr(at));
    if (part.error) {
        std::rethrow_exception(part.error);
    }
}

} // namespace scrivane
