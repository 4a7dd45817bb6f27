// Whole conversion runs over generated sources of growing size. The host formats every report
// entry the way the command line writes its JSON report, so the figure includes that cost.
#include "ConversionRun.h"
#include "EngineScript.h"
#include "SourceLines.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace scrivane;

class CountingHost : public ConversionHost {
public:
    void ClearReport() override { reportBytes = 0; }
    void AddReportEntry(const ReportEntry& entry) override {
        std::string line = R"({"level":)" + std::to_string(static_cast<int>(entry.level)) +
                           R"(,"line":)" +
                           (IsSourceLine(entry.line) ? std::to_string(entry.line) : "null") +
                           R"(,"message":")" + entry.message + "\"}\n";
        reportBytes += line.size();
    }
    void SetProgress(int) override {}
    void ShowLocals(const std::vector<VariableRow>& rows) override { rowCount += rows.size(); }
    void ShowGlobals(const std::vector<VariableRow>& rows) override { rowCount += rows.size(); }
    void ShowSlots(const std::vector<bool>& occupied) override { rowCount += occupied.size(); }
    ReplaceAnswer AskReplace(const ReplaceQuestion& q) override {
        return {rcReplace, q.proposedName};
    }
    void ShowSlotHolders(std::vector<SlotHolder> /*holders*/, int /*budget*/) override {}
    void ShowLineMap(std::vector<ResultLine> /*lines*/) override {}
    void SetResult(std::string text) override { resultBytes += text.size(); }
    [[nodiscard]] std::size_t ResultPieceSize() const override { return pieceSize; }
    void AddResultPiece(std::string_view piece) override { resultBytes += piece.size(); }

    std::size_t pieceSize = 0;
    std::size_t reportBytes = 0;
    std::size_t rowCount = 0;
    std::size_t resultBytes = 0;
};

ReferenceTables BenchTables() {
    ReferenceTables tables;
    tables.LoadKeywords("014E=start_timer\n004F=create_thread\n0001=wait\n");
    return tables;
}

RunOptions BenchOptions() {
    RunOptions options;
    options.closeGaps = true;
    return options;
}

void Report(benchmark::State& state, std::size_t sourceBytes, const CountingHost& host) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(sourceBytes));
    state.counters["report_bytes"] = static_cast<double>(host.reportBytes);
}

// Source lines in, joined by the run, the whole result out at the end.
void BM_Conversion(benchmark::State& state) {
    const std::string source = bench::MakeEngineScript(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string_view> lines = SplitSourceLines(source);
    const ReferenceTables tables = BenchTables();
    CountingHost host;
    for (auto _ : state) {
        RunConversion(lines, BenchOptions(), tables, host);
        benchmark::DoNotOptimize(host.resultBytes);
    }
    Report(state, source.size(), host);
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The command line's way: the source shared as it was read, the result taken in pieces.
void BM_ConversionInPieces(benchmark::State& state) {
    const SourceText source = MakeSourceText(
        PaddedText(bench::MakeEngineScript(static_cast<std::size_t>(state.range(0)))));
    const ReferenceTables tables = BenchTables();
    CountingHost host;
    host.pieceSize = std::size_t{1} << 20;
    for (auto _ : state) {
        RunConversion(source, BenchOptions(), tables, host);
        benchmark::DoNotOptimize(host.resultBytes);
    }
    Report(state, source.Joined()->size(), host);
}

// 100,000 lines and 3 MB are as large as real scripts get; 1,000,000 lines shows how the run
// grows beyond them.
void SourceSizes(benchmark::internal::Benchmark* b) {
    for (const std::int64_t lines : {10'000, 100'000, 132'000, 1'000'000}) {
        b->Arg(lines);
    }
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Conversion)->Apply(SourceSizes);
BENCHMARK(BM_ConversionInPieces)->Apply(SourceSizes);

} // namespace

BENCHMARK_MAIN();
