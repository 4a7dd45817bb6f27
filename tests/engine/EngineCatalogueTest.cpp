// The engine's texts in both languages: every text has both forms, the English one plain ASCII,
// the Russian one as the program has always written it, and both forms of a fragment end the
// same way, so that a message joined from fragments and names reads right in either language.
#include "EngineCatalogue.h"

#include "EngineText.h"
#include "TextEncoding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace scrivane {
namespace {

MessageId IdAt(std::size_t index) {
    return static_cast<MessageId>(index);
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The blanks and punctuation a fragment begins with and ends with: what joins it to the name or
// number beside it. Letters of either alphabet and digits end the run.
bool IsJoinByte(char c) {
    return static_cast<unsigned char>(c) < 0x80 && !IsAsciiAlphanumeric(c);
}

std::string_view LeadingJoin(std::string_view text) {
    const auto end = std::ranges::find_if_not(text, IsJoinByte);
    return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

std::string_view TrailingJoin(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && IsJoinByte(text[start - 1])) {
        --start;
    }
    return text.substr(start);
}

TEST(EngineCatalogue, EveryTextHasBothFormsThatJoinAlike) {
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const std::string_view russian = CatalogueText(IdAt(i), TextLanguage::Russian);
        const std::string_view english = CatalogueText(IdAt(i), TextLanguage::English);
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_TRUE(IsAscii(english)) << i << ": " << english;
        EXPECT_FALSE(IsAscii(russian)) << i << ": " << russian;
        EXPECT_TRUE(EncodeFromUtf8(russian, TextEncoding::Windows1251)) << i << ": " << russian;
        EXPECT_EQ(LeadingJoin(english), LeadingJoin(russian)) << i << ": " << english;
        EXPECT_EQ(TrailingJoin(english), TrailingJoin(russian)) << i << ": " << english;
    }
}

// The Russian forms stay byte for byte, misspellings included.
TEST(EngineCatalogue, RussianFormsAreThePrograms) {
    const struct {
        MessageId id;
        std::string_view russian;
    } cases[] = {
        {MessageId::TooManyTimers, "Слишком много таймеров! Замените их вруную."},
        {MessageId::VariableSize, " с размером "},
        {MessageId::ArraySize, " с размером "},
        {MessageId::WillBeReplacedBy, ". Он будет заменён на "},
        {MessageId::ThreadCreationWhy,
         " Этот опкод не работает в Cleo-скриптах, т.к. каждый скрипт - "
         "отдельный и единственный поток."},
        {MessageId::MissingEndAfterVar, "Отсутствует ключ. слово end после var!"},
        {MessageId::ThreadSlotsOnly, ", а потоку CLEO доступны только слоты 0..31"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogueText(c.id, TextLanguage::Russian), c.russian);
    }
    // "Переменная " in Windows-1251.
    EXPECT_EQ(EngineText(TextEncoding::Windows1251, TextLanguage::Russian)(MessageId::Variable),
              "\xCF\xE5\xF0\xE5\xEC\xE5\xED\xED\xE0\xFF ");
}

TEST(EngineCatalogue, EnglishTextsAreTheSameInBothEncodings) {
    const EngineText utf8(TextEncoding::Utf8, TextLanguage::English);
    const EngineText cp1251(TextEncoding::Windows1251, TextLanguage::English);
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        EXPECT_EQ(utf8(IdAt(i)), CatalogueText(IdAt(i), TextLanguage::English)) << i;
        EXPECT_EQ(cp1251(IdAt(i)), utf8(IdAt(i))) << i;
    }
}

} // namespace
} // namespace scrivane
