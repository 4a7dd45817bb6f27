// The outline of a whole script: a generated main script of 25,000 lines with its threads,
// missions and shared subroutines, and the engine benchmark's generated source of up to
// 1,000,000 lines. One thread.
#include "EngineScript.h"
#include "Outline.h"
#include "WholeScript.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace scrivane;

ReferenceTables BenchTables() {
    ReferenceTables tables;
    tables.LoadKeywords("0001=wait\n0002=jump\n004D=jf\n004E=end_thread\n004F=create_thread\n"
                        "0050=gosub\n0051=return\n014E=start_timer\n0417=start_mission\n");
    tables.LoadNamedGlobals("2=PLAYER_CHAR\n");
    return tables;
}

void Measure(benchmark::State& state, const std::string& text) {
    // The source, tables and opcode reader are made once, before the loop, so the measured time is
    // that of MakeOutline, the sum over its entries and the release of the outline.
    const SourceText source = MakeSourceText(PaddedText(std::string(text)));
    const ReferenceTables tables = BenchTables();
    const LineOpcodeReader opcodes(tables, TextLanguage::Russian, TextEncoding::Windows1251);
    std::size_t reached = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        const Outline outline = MakeOutline(source, opcodes, tables);
        entries = outline.entries.size();
        // Starts again at zero in each iteration, so the counter below tells what one outline
        // reached, not a total that grows with the number of iterations.
        reached = 0;
        for (const EntryPoint& entry : outline.entries) {
            reached += entry.reached.size();
        }
        benchmark::DoNotOptimize(reached);
    }
    // The library divides this total by the elapsed time, so it has to cover all iterations: 10
    // runs over 2,000,000 bytes count as 20,000,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["lines"] = static_cast<double>(source.LineCount());
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["reached"] = static_cast<double>(reached);
}

void BM_OutlineWholeScript(benchmark::State& state) {
    Measure(state, bench::MakeWholeScript(static_cast<std::size_t>(state.range(0))));
}

void BM_OutlineEngineScript(benchmark::State& state) {
    Measure(state, bench::MakeEngineScript(static_cast<std::size_t>(state.range(0))));
}

} // namespace

// The second size is ten times the first, so a time that grows much more than tenfold shows a cost
// that is not linear in the lines.
BENCHMARK(BM_OutlineWholeScript)->Arg(25'000)->Arg(250'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineEngineScript)->Arg(25'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
