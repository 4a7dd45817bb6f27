// The JSON report's own writer against nlohmann::json's, over report entries shaped like the
// ones of a 1,000,000-line run (about 87,000). Both give the same bytes, which is checked first;
// what tells them apart is their time next to the run's own, a few hundred milliseconds.
#include "JsonReport.h"
#include "TextEncoding.h"

#include <array>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace scrivane;

constexpr std::size_t kEntries = 87'000;

// The run's commonest messages, "#" standing for a number.
constexpr std::array<std::string_view, 4> kShapes = {
    "  Обнаружен глобальный массив $ARR# с размером # слотов",
    "  Обнаружена глобальная переменная $G# с размером 1",
    "Найден опкод 004F: create_thread @T# #@",
    "Опкод заменён на Cleo-вариант опкода",
};

std::vector<ReportEntry> Entries(TextEncoding encoding) {
    std::vector<ReportEntry> entries;
    entries.reserve(kEntries);
    for (std::size_t i = 0; i < kEntries; ++i) {
        std::string message;
        for (const char c : kShapes[i % kShapes.size()]) {
            message += c == '#' ? std::to_string(i % 4000) : std::string(1, c);
        }
        if (encoding == TextEncoding::Windows1251) {
            message = Utf8ToCp1251(message);
        }
        const int line = i % kShapes.size() == 3 ? static_cast<int>(i) : kNoLine;
        entries.push_back({std::move(message), ReportLevel::Information, line});
    }
    return entries;
}

void NlohmannLine(std::string& out, const ReportEntry& entry, TextEncoding encoding) {
    const nlohmann::json line = {
        {"level", static_cast<int>(entry.level)},
        {"line", IsSourceLine(entry.line) ? nlohmann::json(entry.line) : nlohmann::json(nullptr)},
        {"message", DecodeToUtf8(entry.message, encoding)}};
    out += line.dump();
    out += '\n';
}

std::string Report(const std::vector<ReportEntry>& entries, TextEncoding encoding,
                   cli::ReportLineFormat format) {
    std::string out;
    for (const ReportEntry& entry : entries) {
        format(out, entry, encoding);
    }
    return out;
}

// The first argument is 1 for a UTF-8 run, the second 1 for nlohmann's writer.
void BM_JsonReport(benchmark::State& state) {
    const auto encoding = state.range(0) == 1 ? TextEncoding::Utf8 : TextEncoding::Windows1251;
    const auto format = state.range(1) == 1 ? NlohmannLine : cli::AppendJsonReportLine;
    const std::vector<ReportEntry> entries = Entries(encoding);
    const std::string expected = Report(entries, encoding, cli::AppendJsonReportLine);
    if (Report(entries, encoding, format) != expected) {
        state.SkipWithError("the writers give different bytes");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Report(entries, encoding, format));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(expected.size()));
}
BENCHMARK(BM_JsonReport)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
