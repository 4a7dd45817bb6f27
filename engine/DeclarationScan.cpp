// Phase 1: every variable token counts; `var` ... `end` blocks add arrays with slot counts. A
// long source has its later part scanned by a second thread, whose record the run's own scan
// takes over where both scans meet.
#include "DeclarationScanner.h"
#include "Phases.h"
#include "SecondThread.h"

#include <cstdint>
#include <exception>
#include <future>
#include <string>
#include <vector>

namespace scrivane {
namespace {

using declarations::DeclarationScanner;
using declarations::HandOver;
using declarations::HandOverWatch;
using declarations::RecordSink;
using declarations::RunSink;

// Where a second thread may start scanning: the start of a line near the middle whose first
// byte and the byte before its line end are no blanks, so no run of blanks crosses it; -1 for
// none.
std::int64_t SplitPoint(std::string_view text) {
    for (auto at = text.find("\r\n", text.size() / 2); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        if (at > 0 && at + 2 < text.size() && static_cast<std::uint8_t>(text[at - 1]) > ' ' &&
            static_cast<std::uint8_t>(text[at + 2]) > ' ') {
            return static_cast<std::int64_t>(at + 2);
        }
    }
    return -1;
}

// The scan of the text from `from` on, as a second thread makes it.
RecordSink RecordFrom(const RunContext& run, const std::shared_ptr<const std::string>& text,
                      std::int64_t from, std::promise<std::vector<HandOver>>& handOvers) {
    RecordSink record(run.options.encoding, handOvers);
    try {
        TSynSannySyn lexer;
        lexer.SetLine(text, 1, static_cast<std::int32_t>(from));
        DeclarationScanner<RecordSink>(record, lexer, run.tables,
                                       static_cast<std::int64_t>(text->size()))
            .Walk(nullptr);
    } catch (...) {
        // Thrown by the run once the findings before it are replayed.
        record.error = std::current_exception();
    }
    record.Publish();
    return record;
}

} // namespace

void ScanDeclarationsAndVariables(RunContext& run,
                                  const std::shared_ptr<const std::string>& sourceText,
                                  const std::function<void()>& alongside) {
    RunSink sink(run);
    run.lexer.ResetRange();
    run.lexer.SetLine(sourceText, 1);
    DeclarationScanner<RunSink> scanner(sink, run.lexer, run.tables,
                                        static_cast<std::int64_t>(sourceText->size()));
    const std::int64_t split = run.lines.size() >= run.options.secondThreadFromLines &&
                                       sourceText->size() < static_cast<std::size_t>(INT32_MAX)
                                   ? SplitPoint(*sourceText)
                                   : -1;
    if (split < 0) {
        scanner.Walk(nullptr);
        alongside();
        return;
    }
    std::promise<std::vector<HandOver>> handOvers;
    HandOverWatch watch(split, handOvers.get_future());
    SecondThread<RecordSink> later([&run, &sourceText, &alongside, &handOvers, split] {
        RecordSink record = RecordFrom(run, sourceText, split, handOvers);
        alongside();
        return record;
    });
    // Without a thread of its own the record is made only when taken, too late to wait for.
    const bool stopped = scanner.Walk(later.Started() ? &watch : nullptr);
    RecordSink record = later.Take();
    if (!stopped) {
        return;
    }
    for (std::size_t i = watch.Taken().firstEvent; i < record.events.size(); ++i) {
        sink.Pump();
        sink.Replay(record.events[i]);
    }
    if (record.error) {
        std::rethrow_exception(record.error);
    }
}

} // namespace scrivane
