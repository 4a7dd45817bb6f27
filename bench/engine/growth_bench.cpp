// The engine's growth test's pathological sources, each converted at n and at 10·n. After the
// usual table comes the ratio of the two times per source: about 10 for a run that grows with
// its input, about 100 for one that grows with its square.
#include "AcceptingHost.h"
#include "ConversionRun.h"
#include "PathologicalSources.h"
#include "SourceLines.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace scrivane;

void BM_Growth(benchmark::State& state, const test::PathologicalSource& source) {
    const std::string text = source.make(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string_view> lines = SplitSourceLines(text);
    RunOptions options;
    options.closeGaps = source.closeGaps;
    test::AcceptingHost host;
    for (auto _ : state) {
        RunConversion(lines, options, {}, host);
        benchmark::DoNotOptimize(host.resultBytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// The console table, then for each source its time at 10·n over its time at n.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            const std::string& name = run.run_name.function_name;
            if (times_.empty() || times_.back().first != name) {
                times_.emplace_back(name, std::vector<double>{});
            }
            times_.back().second.push_back(run.GetAdjustedRealTime());
        }
    }
    void Finalize() override {
        for (const auto& [name, times] : times_) {
            if (times.size() == 2) {
                GetOutputStream() << name << ": 10n/n time ratio " << times[1] / times[0] << "\n";
            }
        }
    }

private:
    // Per source in the order run: its times at n and at 10·n.
    std::vector<std::pair<std::string, std::vector<double>>> times_;
};

} // namespace

int main(int argc, char** argv) {
    for (const test::PathologicalSource& source : test::PathologicalSources()) {
        const auto n = static_cast<std::int64_t>(source.n);
        benchmark::RegisterBenchmark((std::string("BM_Growth/") + source.name).c_str(), BM_Growth,
                                     source)
            ->Arg(n)
            ->Arg(10 * n)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
