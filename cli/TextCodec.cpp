/*
 * Converts text between UTF-8 and the run's encoding. EncodeFromUtf8 steps through its input with
 * ReadUtf8, which advances the position only on success, and one unusable character fails the
 * whole conversion without a partial result. DecodeToUtf8 has no failure result.
 */
#include "TextCodec.h"

#include "Cp1251.h"

#include <array>
#include <cstdint>

namespace scrivane::cli {
namespace {

// Reads one UTF-8 sequence at `pos`; nothing when it is malformed, overlong or a surrogate.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        extra = 1;
        cp = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        extra = 2;
        cp = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        extra = 3;
        cp = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    // pos + extra is the index of the last byte needed: a two-byte lead at index 4 of 5 bytes
    // needs index 5 and is refused.
    if (pos + extra >= text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3FU);
    }
    // Indexed by the number of extra bytes, this refuses overlong forms: C0 80 decodes to 0, below
    // the 0x80 a two-byte sequence must reach.
    static constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += extra + 1;
    return cp;
}

} // namespace

std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(bytes) : Cp1251ToUtf8(bytes);
}

std::optional<std::string> EncodeFromUtf8(std::string_view utf8, TextEncoding encoding) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = ReadUtf8(utf8, pos);
        if (!cp) {
            return std::nullopt;
        }
        // For UTF-8 the decoding serves only as a check, and the original bytes are copied.
        if (encoding == TextEncoding::Utf8) {
            out.append(utf8.substr(start, pos - start));
            continue;
        }
        const auto byte = UnicodeToCp1251(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace scrivane::cli
