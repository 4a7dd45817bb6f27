// The run's fixed texts are written here in UTF-8 and handed out in the run's encoding, so
// that a message made of a fixed text and source bytes is in one encoding throughout.
#pragma once

#include "ConversionHost.h"
#include "Cp1251.h"

#include <string>
#include <string_view>

namespace scrivane {

class EngineText {
public:
    explicit EngineText(TextEncoding encoding) : encoding_(encoding) {}

    [[nodiscard]] std::string operator()(std::string_view utf8) const {
        return encoding_ == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8);
    }

private:
    TextEncoding encoding_;
};

// "Строка "TEXT" не является hex-значением!"
std::string IncorrectSymbolMessage(std::string_view text, const EngineText& tx);

// "'TEXT' is not a valid integer value"
std::string InvalidIntegerMessage(std::string_view text);

// "Переменная NAME выходит за пределы 65536 слотов"
std::string SlotLimitMessage(std::string_view name, const EngineText& tx);

// Reads a decimal whole number that must fit 32 bits (an optional sign is accepted), or
// throws EConvertError with InvalidIntegerMessage.
std::int32_t StrToInt(std::string_view text);

} // namespace scrivane
