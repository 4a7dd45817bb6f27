// The run's fixed texts are written here in UTF-8 and handed out in the run's encoding, so
// that a message made of a fixed text and source bytes is in one encoding throughout.
#pragma once

#include "ConversionHost.h"
#include "TextEncoding.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace scrivane {

class EngineText {
public:
    explicit EngineText(TextEncoding encoding) : encoding_(encoding) {}

    // `utf8` is one of the run's fixed texts: a literal, whose address identifies it, so each
    // is converted once per run however many report entries repeat it.
    [[nodiscard]] const std::string& operator()(std::string_view utf8) const {
        auto [it, added] = cache_.try_emplace(utf8.data());
        if (added) {
            it->second = encoding_ == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8);
        }
        return it->second;
    }

private:
    TextEncoding encoding_;
    mutable std::unordered_map<const char*, std::string> cache_;
};

// The parts one after another, in one allocation: report messages are made for thousands of
// variables in a run.
std::string JoinText(std::initializer_list<std::string_view> parts);

// "Строка "TEXT" не является hex-значением!"
std::string IncorrectSymbolMessage(std::string_view text, const EngineText& tx);

// "'TEXT' is not a valid integer value"
std::string InvalidIntegerMessage(std::string_view text);

// "Переменная NAME выходит за пределы 65536 слотов"
std::string SlotLimitMessage(std::string_view name, const EngineText& tx);

// "Переменная NAME попадает в слот F, а потоку CLEO доступны только слоты 0..31", with
// "в слоты F..L" when `last` is beyond `first`, and "миссии CLEO ... 0..1023" for a mission.
std::string SlotBudgetMessage(std::string_view name, std::int64_t first, std::int64_t last,
                              bool mission, const EngineText& tx);

// Reads a decimal whole number that must fit 32 bits (an optional sign is accepted), or
// throws EConvertError with InvalidIntegerMessage.
std::int32_t StrToInt(std::string_view text);

} // namespace scrivane
