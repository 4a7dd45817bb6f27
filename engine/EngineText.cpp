/*
 * Keeps one run's converted texts, builds the engine's composed messages from them and parses
 * decimal numbers. The constructor fills an array indexed by MessageId; the message functions look
 * fragments up there and pass them with names and numbers to JoinText. StrToInt reports every
 * failure through InvalidIntegerMessage, which takes no EngineText and so is English whatever the
 * run's language.
 */
#include "EngineText.h"

#include "EngineErrors.h"

#include <cstdint>

namespace scrivane {

EngineText::EngineText(TextEncoding encoding, TextLanguage language) {
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        // The index is the enum value, which lets operator() find a text without searching.
        texts_[i] = CatalogueText(static_cast<MessageId>(i), language, encoding);
    }
}

std::string JoinText(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const auto part : parts) {
        size += part.size();
    }
    std::string text;
    text.reserve(size);
    for (const auto part : parts) {
        text += part;
    }
    return text;
}

std::string IncorrectSymbolMessage(std::string_view text, const EngineText& tx) {
    return JoinText({tx(MessageId::NotHexBefore), text, tx(MessageId::NotHexAfter)});
}

std::string InvalidIntegerMessage(std::string_view text) {
    std::string message;
    // The fixed part is 31 characters long, so 32 spares a second allocation.
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return message;
}

std::string SlotLimitMessage(std::string_view name, const EngineText& tx) {
    return JoinText({tx(MessageId::Variable), name, tx(MessageId::BeyondSlotLimit)});
}

std::string SlotBudgetMessage(std::string_view name, std::int64_t first, std::int64_t last,
                              bool mission, const EngineText& tx) {
    const std::string& usable =
        tx(mission ? MessageId::MissionSlotsOnly : MessageId::ThreadSlotsOnly);
    if (first == last) {
        // The strings from to_string are temporaries that last until the whole return expression
        // is done, so the views of them stay valid inside JoinText.
        return JoinText({tx(MessageId::Variable), name, tx(MessageId::FallsInSlot),
                         std::to_string(first), usable});
    }
    return JoinText({tx(MessageId::Variable), name, tx(MessageId::FallsInSlots),
                     std::to_string(first), "..", std::to_string(last), usable});
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches both an empty text and a sign with nothing after it.
    if (i == text.size()) {
        throw EConvertError(InvalidIntegerMessage(text));
    }
    std::int64_t value = 0;
    // The negative range reaches one further: "-2147483648" is read, "2147483648" throws.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            throw EConvertError(InvalidIntegerMessage(text));
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, so value stays far below the 64-bit limit however long the
        // text is.
        if (value > limit) {
            throw EConvertError(InvalidIntegerMessage(text));
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace scrivane
