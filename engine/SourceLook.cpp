/*
 * Judges from the bytes whether a source looks like text, and gives the message for one that does
 * not. The checks run in order: a NUL, then too many control characters, then nothing but blanks.
 */
#include "SourceLook.h"

#include "EngineCatalogue.h"

#include <algorithm>

namespace scrivane {
namespace {

constexpr std::size_t kSample = std::size_t{64} << 10;

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Bytes from 0x80 up are no controls, so Cyrillic text passes in either encoding.
bool IsControl(unsigned char c) {
    return (c < 0x20 && !IsBlank(c)) || c == 0x7F;
}

} // namespace

SourceLook LookOfSource(std::string_view bytes) {
    const std::string_view sample = bytes.substr(0, kSample);
    if (sample.find('\0') != std::string_view::npos) {
        return SourceLook::NulBytes;
    }
    const auto controls = std::count_if(sample.begin(), sample.end(), [](char c) {
        return IsControl(static_cast<unsigned char>(c));
    });
    // More than a quarter: of 100 bytes, 25 controls still pass and 26 do not.
    if (static_cast<std::size_t>(controls) * 4 > sample.size()) {
        return SourceLook::ControlBytes;
    }
    // Reads all the bytes, not the sample, so text after a long blank start still counts; no bytes
    // at all give Empty.
    const bool empty = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return IsBlank(static_cast<unsigned char>(c)); });
    return empty ? SourceLook::Empty : SourceLook::Text;
}

std::string SourceLookMessage(SourceLook look, TextEncoding encoding, TextLanguage language) {
    MessageId id = MessageId::SourceEmpty;
    switch (look) {
    case SourceLook::Text:
        return {};
    case SourceLook::Empty:
        id = MessageId::SourceEmpty;
        break;
    case SourceLook::NulBytes:
        id = MessageId::SourceNulBytes;
        break;
    case SourceLook::ControlBytes:
        id = MessageId::SourceControlBytes;
        break;
    }
    return CatalogueText(id, language, encoding);
}

} // namespace scrivane
