/*
 * Drives one conversion by running its phases in a fixed order over a single RunContext. The
 * phases share their findings through run.state: the scans and the variable tables come first, and
 * the header and lines are written last. The host gets the progress, the report entries and
 * finally the result, which RunCleanup delivers.
 */
#include "ConversionRun.h"

#include "Phases.h"
#include "SourceLines.h"

#include <utility>

namespace scrivane {
namespace {

// The clean-up of a run: runs however the phases end.
class RunCleanup {
public:
    explicit RunCleanup(RunContext& run) : run_(run) {}
    // A copy or a move would end the run twice, so neither is allowed.
    RunCleanup(const RunCleanup&) = delete;
    RunCleanup& operator=(const RunCleanup&) = delete;
    RunCleanup(RunCleanup&&) = delete;
    RunCleanup& operator=(RunCleanup&&) = delete;
    // Also runs while an exception unwinds; the host then gets whatever text was written up to
    // that point.
    ~RunCleanup() {
        run_.host.EndRun();
        run_.host.SetResult(std::move(run_.state.ResultText));
    }

private:
    RunContext& run_;
};

} // namespace

void RunConversion(const std::vector<std::string_view>& lines, const RunOptions& options,
                   const ReferenceTables& tables, ConversionHost& host) {
    // The joined text is a temporary that lives until this call returns, which is long enough for
    // the run's reference to it.
    RunConversion(JoinSourceLines(lines), options, tables, host);
}

void RunConversion(const SourceText& source, const RunOptions& options,
                   const ReferenceTables& tables, ConversionHost& host) {
    host.ClearReport();
    EngineText tx(options.encoding, options.language);
    RunContext run{source, options, tables, host, std::move(tx), {}, {}};
    host.BeginRun();
    // Made after BeginRun, so EndRun follows only a run that has begun, and after run, so it is
    // destroyed while run still exists.
    const RunCleanup cleanup(run);

    // The result is the source plus a header and small rewrites; one allocation covers it, or
    // a piece of it when the host takes it in pieces.
    const std::size_t pieceSize = host.ResultPieceSize();
    const std::size_t sourceSize = source.Joined()->size();
    // A source of 80000 bytes reserves 80000 + 10000 + 4096 = 94096 bytes; with a piece size of
    // 1000 it is 2000, whatever the source's size.
    run.state.ResultText.reserve(pieceSize > 0 ? 2 * pieceSize
                                               : sourceSize + sourceSize / 8 + 4096);
    run.Report(run.tx(MessageId::ScanningCode), ReportLevel::Information, kNoLine);
    ScanDeclarationsAndVariables(run, source.Joined());
    host.SetProgress(100);
    ReportUndefinedLabels(run);

    run.Report(run.tx(MessageId::ScanningTimersAndThreadType), ReportLevel::Information, kNoLine);
    ScanTimers(run);

    run.Report(run.tx(MessageId::FillingVariableList), ReportLevel::Information, kNoLine);
    FillVariableTables(run);

    run.Report(run.tx(MessageId::Converting), ReportLevel::Information, kNoLine);
    WriteHeaderAndConstants(run);
    WriteLines(run);
    if (host.TakesLineMap()) {
        // The line map reaches the host before the result text, and not at all when a phase
        // throws.
        host.ShowLineMap(std::move(run.state.LineMap));
    }
}

} // namespace scrivane
