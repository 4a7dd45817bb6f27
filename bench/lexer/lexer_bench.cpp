// Lexer throughput in conversion-run mode against a plain pass over the same bytes. Both run on
// one generated script of realistic thread source, so their MB/s figures compare directly.
#include "Choices.h"
#include "PaddedText.h"
#include "PrecomputedTokenWalk.h"
#include "Sanny.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using scrivane::bench::Choices;

constexpr std::size_t kScriptBytes = 24u << 20;

// Line shapes of a typical thread: opcodes with locals, globals, labels, numbers, strings,
// comments, directives and indentation.
constexpr std::array<std::string_view, 16> kLineShapes = {
    "0001: wait {N} ms",
    "00D6: if",
    "0038:   ${G} == {N}",
    "004D: jump_if_false @LABEL_{N}",
    "0006: {L}@ = {N}",
    "0007: {L}@ = {N}.{N}",
    "0004: ${G} = {N} // counter",
    "00BC: show_text_highpriority GXT 'TEXT_{N}' time {N} flag 1",
    "0002: jump @LABEL_{N}",
    ":LABEL_{N}",
    "{ a comment that the editor colours }",
    "; a line comment",
    "  if and",
    "    0019:   {L}@ > {N}",
    "05AA: {L}@s = \"STRING_{N}\"",
    "{$CLEO .cs}",
};

// Fills the placeholders {N}, {L} and {G} with numbers and names.
std::string Expand(std::string_view shape, Choices& choices) {
    std::string line;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '{' && i + 2 < shape.size() && shape[i + 2] == '}') {
            switch (shape[i + 1]) {
            case 'N':
                line += std::to_string(choices.Below(5000));
                break;
            case 'L':
                line += std::to_string(choices.Below(32));
                break;
            default:
                line += "VAR_" + std::to_string(choices.Below(400));
                break;
            }
            i += 2;
        } else {
            line += shape[i];
        }
    }
    return line;
}

const std::string& Script() {
    static const std::string script = [] {
        Choices choices(0x5C21u);
        std::string text;
        text.reserve(kScriptBytes + 128);
        while (text.size() < kScriptBytes) {
            text +=
                Expand(kLineShapes[choices.Below(static_cast<std::uint32_t>(kLineShapes.size()))],
                       choices);
            text += "\r\n";
        }
        return text;
    }();
    return script;
}

// Shared, as the conversion run hands its text over.
std::shared_ptr<const scrivane::PaddedText> SharedScript() {
    return std::make_shared<const scrivane::PaddedText>(std::string_view(Script()));
}

void BM_LexerConversionRun(benchmark::State& state) {
    const auto script = SharedScript();
    scrivane::TSynSannySyn lexer;
    std::int64_t tokens = 0;
    for (auto _ : state) {
        lexer.ResetRange();
        lexer.SetLine(script, 1);
        while (!lexer.GetEol()) {
            benchmark::DoNotOptimize(lexer.GetTokenKind());
            lexer.Next();
            ++tokens;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script->size()));
    state.counters["tokens"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexerConversionRun)->Unit(benchmark::kMillisecond);

// The ceiling for the lexer: the same tokens, walked with the same consumer, with no rule run.
void BM_PrecomputedTokenWalk(benchmark::State& state) {
    const auto script = SharedScript();
    scrivane::bench::PrecomputedTokenWalk walk(script);
    for (auto _ : state) {
        walk.Start();
        while (!walk.GetEol()) {
            benchmark::DoNotOptimize(walk.GetTokenKind());
            walk.Next();
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script->size()));
}
BENCHMARK(BM_PrecomputedTokenWalk)->Unit(benchmark::kMillisecond);

// The floor any scan of the text pays: one read of every byte.
void BM_PlainByteLoop(benchmark::State& state) {
    const std::string& script = Script();
    for (auto _ : state) {
        std::uint32_t lineEnds = 0;
        for (const char c : script) {
            lineEnds += c == '\n' ? 1u : 0u;
        }
        benchmark::DoNotOptimize(lineEnds);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
}
BENCHMARK(BM_PlainByteLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
