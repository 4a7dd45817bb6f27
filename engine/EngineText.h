// The run's fixed texts, in the run's language and encoding, so that a message made of a fixed
// text and source bytes is in one encoding throughout.
#pragma once

#include "ConversionHost.h"
#include "EngineCatalogue.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace scrivane {

class EngineText {
public:
    // Every text is converted here, once per run however many report entries repeat it.
    EngineText(TextEncoding encoding, TextLanguage language);

    [[nodiscard]] const std::string& operator()(MessageId id) const {
        return texts_[static_cast<std::size_t>(id)];
    }

private:
    std::array<std::string, kMessageCount> texts_;
};

// The parts one after another, in one allocation: report messages are made for thousands of
// variables in a run.
std::string JoinText(std::initializer_list<std::string_view> parts);

// "The text "TEXT" is not a hex value!"
std::string IncorrectSymbolMessage(std::string_view text, const EngineText& tx);

// "'TEXT' is not a valid integer value"
std::string InvalidIntegerMessage(std::string_view text);

// "Variable NAME goes beyond the limit of 65536 slots"
std::string SlotLimitMessage(std::string_view name, const EngineText& tx);

// "Variable NAME falls in slot F, but a CLEO thread can use only slots 0..31", with "in slots
// F..L" when `last` is beyond `first`, and "a CLEO mission ... 0..1023" for a mission.
std::string SlotBudgetMessage(std::string_view name, std::int64_t first, std::int64_t last,
                              bool mission, const EngineText& tx);

// Reads a decimal whole number that must fit 32 bits (an optional sign is accepted), or
// throws EConvertError with InvalidIntegerMessage.
std::int32_t StrToInt(std::string_view text);

} // namespace scrivane
