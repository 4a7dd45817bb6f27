// Where phase 1's findings go: straight into the run, or into a record that a second thread
// keeps for the run to replay in order. Used by DeclarationScan.cpp only.
#pragma once

#include "ConversionState.h"
#include "EngineText.h"

#include <cstdint>
#include <exception>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivane::declarations {

// A token holding a line break: the blanks or line end between two lines.
inline bool HoldsLineBreak(const TSynSannySyn& lexer) {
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

} // namespace scrivane::declarations
