// Phase 1: every variable token counts; `var` ... `end` blocks add arrays with slot counts.
#include "Phases.h"
#include "SecondThread.h"

#include <cstdint>
#include <exception>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace scrivane {
namespace {

bool IsGlobalKind(VarKind k) {
    return k == vkGlobal || k == vkGlobalS || k == vkGlobalV;
}
bool IsLocalKind(VarKind k) {
    return k == vkLocal || k == vkLocalS || k == vkLocalV;
}

std::int64_t SizeOfKind(VarKind k) {
    switch (k) {
    case vkGlobalS:
    case vkLocalS:
        return 2;
    case vkGlobalV:
    case vkLocalV:
        return 4;
    default:
        return 1;
    }
}

bool LowerEquals(std::string_view token, std::string_view lower) {
    if (token.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (AsciiLower(token[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

// A lone ":", "@" or digit right after a variable reports the variable's kind without being a
// variable itself ("$a:" is "$a" and a colon); registering it would make a global named ":".
bool IsCarriedToken(std::string_view token) {
    return token.size() == 1 &&
           (token[0] == ':' || token[0] == '@' || (token[0] >= '0' && token[0] <= '9'));
}

bool HoldsLineBreak(const TSynSannySyn& lexer) {
    return lexer.GetTokenKindValue() == tkSpace &&
           lexer.TokenView().find_first_of("\r\n") != std::string_view::npos;
}

// One finding of the scan, kept by a second thread for the run to replay in order.
struct ScanEvent {
    enum class Kind : std::uint8_t { Variable, Array, Report, Progress };
    Kind kind = Kind::Report;
    bool global = false;
    std::string_view name;  // a variable or array: a view into the run's text
    std::int64_t value = 0; // its size in slots, a report's level or a percentage
    std::string message;
};

// The scan's findings straight into the run: variables and arrays into its lists, with their
// report entries.
class RunSink {
public:
    explicit RunSink(RunContext& run) : run_(run) {}

    [[nodiscard]] const EngineText& tx() const { return run_.tx; }
    void Pump() { run_.host.PumpMessages(); }
    void Progress(std::int64_t percent) {
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            run_.host.SetProgress(static_cast<int>(percent));
        }
    }
    void Report(std::string message, int level) { run_.Report(std::move(message), level, -1); }
    void TopLevel(const TSynSannySyn& /*lexer*/, std::int64_t /*end*/) {}

    void Variable(bool global, std::string_view name, std::int64_t size) {
        auto& list = global ? run_.state.GlobalVars : run_.state.LocalVars;
        const std::size_t before = list.size();
        list.Add(name, size);
        if (list.size() != before) {
            const char* lead = global ? "  Обнаружена глобальная переменная "
                                      : "  Обнаружена локальная переменная ";
            Report(JoinText({tx()(lead), name, tx()(" с размером "), std::to_string(size)}), 0);
        }
    }

    void Array(bool global, std::string_view name, std::int64_t slots) {
        auto& list = global ? run_.state.GlobalVars : run_.state.LocalVars;
        list.ValueAt(list.Add(name, slots)) = slots;
        const char* lead =
            global ? "  Обнаружен глобальный массив " : "  Обнаружен локальный массив ";
        Report(JoinText({tx()(lead), name, tx()(" с размером "), std::to_string(slots),
                         tx()(" слотов")}),
               0);
    }

    void Replay(ScanEvent& event) {
        switch (event.kind) {
        case ScanEvent::Kind::Variable:
            Variable(event.global, event.name, event.value);
            break;
        case ScanEvent::Kind::Array:
            Array(event.global, event.name, event.value);
            break;
        case ScanEvent::Kind::Report:
            Report(std::move(event.message), static_cast<int>(event.value));
            break;
        case ScanEvent::Kind::Progress:
            Progress(event.value);
            break;
        }
    }

private:
    RunContext& run_;
    std::int64_t lastPercent_ = -1;
};

// Where the run's own scan may hand over to a second thread's record: both scans stand at the
// top level after a line break at `end`, and the record's findings from there on start at
// `firstEvent`.
struct HandOver {
    std::int64_t end = 0;
    std::size_t firstEvent = 0;
};

// The scan's findings kept in order. A variable already seen in this part of the text adds
// nothing when replayed, so only its first sight is kept; the part starts afresh at each
// hand-over point, since the findings before the one taken are dropped.
class RecordSink {
public:
    // The first points after the record's start: the run's scan takes the first of them that
    // it reaches at its own top level.
    static constexpr std::size_t kHandOvers = 64;

    RecordSink(TextEncoding encoding, std::promise<std::vector<HandOver>>& handOversReady)
        : tx_(encoding), handOversReady_(handOversReady) {}

    [[nodiscard]] const EngineText& tx() const { return tx_; }
    void Pump() {}
    void Progress(std::int64_t percent) {
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            events.push_back(ScanEvent{ScanEvent::Kind::Progress, false, {}, percent, {}});
        }
    }
    void Report(std::string message, int level) {
        events.push_back(ScanEvent{ScanEvent::Kind::Report, false, {}, level, std::move(message)});
    }
    void Variable(bool global, std::string_view name, std::int64_t size) {
        auto& seen = global ? globals_ : locals_;
        const std::size_t before = seen.size();
        seen.Add(name, 0);
        if (seen.size() != before) {
            events.push_back(ScanEvent{ScanEvent::Kind::Variable, global, name, size, {}});
        }
    }
    void Array(bool global, std::string_view name, std::int64_t slots) {
        events.push_back(ScanEvent{ScanEvent::Kind::Array, global, name, slots, {}});
    }
    // Called after each token at the top level.
    void TopLevel(const TSynSannySyn& lexer, std::int64_t end) {
        if (handOvers_.size() >= kHandOvers || !HoldsLineBreak(lexer) ||
            lexer.GetRange() == rsBraceComment) {
            return;
        }
        handOvers_.push_back(HandOver{end, events.size()});
        globals_ = {};
        locals_ = {};
        lastPercent_ = -1;
        if (handOvers_.size() == kHandOvers) {
            Publish();
        }
    }
    // Hands the points over to the run's scan, which waits for them.
    void Publish() {
        if (!published_) {
            published_ = true;
            handOversReady_.set_value(handOvers_);
        }
    }

    std::vector<ScanEvent> events;
    std::exception_ptr error; // what ended the scan early

private:
    EngineText tx_;
    NameList<std::int64_t> globals_;
    NameList<std::int64_t> locals_;
    std::int64_t lastPercent_ = -1;
    std::vector<HandOver> handOvers_;
    std::promise<std::vector<HandOver>>& handOversReady_;
    bool published_ = false;
};

// The run's side of a hand-over: from offset `from` on, where the record starts, its scan
// looks for the record's points.
class HandOverWatch {
public:
    HandOverWatch(std::int64_t from, std::future<std::vector<HandOver>> points)
        : from_(from), future_(std::move(points)) {}

    // After a top-level token that ends at `end`: true when the scan stops there.
    bool StopsAt(std::int64_t end, bool outsideComment) {
        if (end < from_ || gone_) {
            return false;
        }
        if (future_.valid()) {
            points_ = future_.get();
        }
        while (next_ < points_.size() && points_[next_].end < end) {
            ++next_;
        }
        gone_ = next_ == points_.size();
        return !gone_ && points_[next_].end == end && outsideComment;
    }
    [[nodiscard]] const HandOver& Taken() const { return points_[next_]; }

private:
    std::int64_t from_;
    std::future<std::vector<HandOver>> future_;
    std::vector<HandOver> points_;
    std::size_t next_ = 0;
    bool gone_ = false; // past every point: the scan goes on to the end
};

template <class Sink>
class DeclarationScanner {
public:
    DeclarationScanner(Sink& sink, TSynSannySyn& lexer, const ReferenceTables& tables,
                       std::int64_t length)
        : sink_(sink), lexer_(lexer), tables_(tables), length_(length) {}

    // Walks the tokens to the end of the text. With `watch` given, it stops instead at the
    // first hand-over point it reaches at its top level, and then returns true: from there on
    // the record's scan is the same as its own.
    bool Walk(HandOverWatch* watch) {
        while (!lexer_.GetEol()) {
            sink_.Pump();
            const TokenKind kind = lexer_.GetTokenKindValue();
            if (kind == tkVar && !IsCarriedToken(lexer_.TokenView())) {
                RegisterByKind(lexer_.TokenView());
            } else if (kind == tkKey && LowerEquals(lexer_.TokenView(), "var")) {
                ReadDeclarationBlock();
            }
            UpdateProgress();
            const auto end =
                lexer_.GetTokenPos() + static_cast<std::int64_t>(lexer_.TokenView().size());
            sink_.TopLevel(lexer_, end);
            if (watch != nullptr && watch->StopsAt(end, lexer_.GetRange() != rsBraceComment)) {
                return true;
            }
            lexer_.Next();
        }
        return false;
    }

private:
    // The percentage only grows with the position, so it is recomputed only once the position
    // reaches the next point where the rounded value changes.
    void UpdateProgress() {
        const std::int64_t pos = lexer_.GetTokenPos();
        if (pos < nextChange_) {
            return;
        }
        // 100 * pos / length rounded half away from zero; pos and length are not negative.
        const std::int64_t percent = (200 * pos + length_) / (2 * length_);
        nextChange_ = ((2 * percent + 1) * length_ + 199) / 200;
        sink_.Progress(percent);
    }

    void SkipNoiseTokens() {
        for (;;) {
            const TokenKind k = lexer_.GetTokenKindValue();
            if (k != tkComment && k != tkSpace && k != tkUnknown) {
                return;
            }
            lexer_.Next();
        }
    }

    void ReadDeclarationBlock() {
        for (;;) {
            if (lexer_.GetEol()) {
                sink_.Report(sink_.tx()("Отсутствует ключ. слово end после var!"), 2);
                return;
            }
            lexer_.Next();
            const std::string_view name = lexer_.TokenView();
            if (lexer_.GetTokenKindValue() == tkVar && ReadDeclaration(name)) {
                continue;
            }
            if (lexer_.GetTokenKindValue() == tkKey) {
                if (lexer_.TokenView() == "end") {
                    return;
                }
                sink_.Report(sink_.tx()("Постороннее ключ. слово \"") + lexer_.GetToken() +
                                 sink_.tx()("\" внутри блока объявления переменных!"),
                             1);
            }
        }
    }

    // Reads the rest of a declaration after its variable. Returns true when an array was
    // registered and the rest of its line skipped, so the keyword check does not follow.
    bool ReadDeclaration(std::string_view name) {
        lexer_.Next();
        SkipNoiseTokens();
        if (lexer_.TokenView() == ":") {
            lexer_.Next();
            SkipNoiseTokens();
        }
        if (lexer_.GetTokenKindValue() != tkIdentifier) {
            return false;
        }
        if (!LowerEquals(lexer_.TokenView(), "array")) {
            RegisterByKind(name);
            return false;
        }
        lexer_.Next();
        SkipNoiseTokens();
        if (lexer_.GetTokenKindValue() != tkNumber) {
            return false;
        }
        const std::int64_t count = StrToInt(lexer_.TokenView());
        RegisterArrayByKind(name, count * SizeOfKind(lexer_.GetVarKind()));
        // The rest of the line is ignored: up to the first token holding a line break.
        while (!lexer_.GetEol() && !HoldsLineBreak(lexer_)) {
            lexer_.Next();
        }
        return true;
    }

    void RegisterByKind(std::string_view name) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k)) {
            if (!tables_.IsNamedGlobal(name)) {
                sink_.Variable(true, name, SizeOfKind(k));
            }
        } else if (IsLocalKind(k)) {
            sink_.Variable(false, name, SizeOfKind(k));
        }
    }

    void RegisterArrayByKind(std::string_view name, std::int64_t slots) {
        const VarKind k = lexer_.GetVarKind();
        if (IsGlobalKind(k) || IsLocalKind(k)) {
            sink_.Array(IsGlobalKind(k), name, slots);
        }
    }

    Sink& sink_;
    TSynSannySyn& lexer_;
    const ReferenceTables& tables_;
    std::int64_t length_;
    std::int64_t nextChange_ = 0;
};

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
