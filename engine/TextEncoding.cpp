/*
 * Converts text between Windows-1251, UTF-8 and code points. One table serves the code page in
 * both directions, and ReadUtf8 decides where each UTF-8 character or bad sequence ends, so
 * checking, repairing and encoding step through a text alike. Decoding puts a replacement
 * character where it must, Utf8ToCp1251 falls back to "?", and EncodeFromUtf8 gives nothing rather
 * than a lossy result.
 */
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace scrivane {
namespace {

// Indexed by the byte minus 0x80, so the order is the data. The last 64 entries run from U+0410 to
// U+044F without a break, which the shortcut in UnicodeToCp1251 relies on.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

bool IsAscii(char c) {
    // Where char is signed, a byte such as 0xC0 is negative and would pass for ASCII without the
    // cast.
    return static_cast<std::uint8_t>(c) < 0x80;
}

// Where the next maximal subpart that is not well-formed UTF-8 starts, from `from` on, and its
// length; text.size() when there is none.
std::pair<std::size_t, std::size_t> NextIllFormed(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size();) {
        if (IsAscii(text[i])) {
            ++i;
            continue;
        }
        const Utf8Char c = ReadUtf8(text, i);
        if (!c.wellFormed) {
            return {i, c.length};
        }
        i += c.length;
    }
    return {text.size(), 0};
}

// Well-formed UTF-8 as it is, with U+FFFD in place of each maximal subpart that is not.
std::string ReplaceIllFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    // Copies the well-formed stretches whole and resumes after each bad one. For the bytes 61 FF
    // 62 the first hit is at 1 with length 1: "a" and U+FFFD are appended and `copied` becomes 2.
    // The next search returns the text's size, which ends the loop and leaves "b" for the append
    // below.
    for (auto [at, length] = NextIllFormed(text, 0); at < text.size();
         std::tie(at, length) = NextIllFormed(text, copied)) {
        out.append(text.substr(copied, at - copied));
        AppendUtf8(out, kReplacementCharacter);
        copied = at + length;
    }
    out.append(text.substr(copied));
    return out;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    // The UTF-8 form of every byte, built once: decoding is then one copy per byte.
    static const std::array<std::string, 256> kUtf8 = [] {
        std::array<std::string, 256> table;
        for (std::size_t b = 0; b < table.size(); ++b) {
            AppendUtf8(table[b], Cp1251ToUnicode(static_cast<std::uint8_t>(b)));
        }
        return table;
    }();
    std::string out;
    // An estimate, not a bound: ASCII takes one byte, but 0x88 is U+20AC and takes three, so the
    // string may still grow.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        if (IsAscii(c)) {
            out += c;
        } else {
            out += kUtf8[static_cast<std::uint8_t>(c)];
        }
    }
    return out;
}

// Windows-1251 with "?" for what it cannot hold; `complete` tells whether anything was. U+FFFD
// is one such character, so UTF-8 that is not well-formed comes out as "?" too.
std::string ToCp1251(std::string_view utf8, bool& complete) {
    complete = true;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = ReadUtf8(utf8, i);
        const auto byte = UnicodeToCp1251(c.codePoint);
        // Once false it stays false, so one character that does not fit marks the whole text,
        // whatever follows it.
        complete = complete && byte.has_value();
        // Tests whether there is a byte, not its value, so a NUL character comes out as byte 0 and
        // not as "?".
        out += byte ? static_cast<char>(*byte) : '?';
        i += c.length;
    }
    return out;
}

} // namespace

char32_t Cp1251ToUnicode(std::uint8_t byte) {
    return byte < 0x80 ? byte : kHighHalf[static_cast<std::size_t>(byte - 0x80)];
}

std::optional<std::uint8_t> UnicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<std::uint8_t>(codePoint);
    }
    // The main Cyrillic letters skip the search: U+0430 is 0x20 past U+0410, which gives 0xE0.
    // Others are looked up in the table, as U+20AC is, found at index 8 and so byte 0x88.
    if (codePoint >= 0x0410 && codePoint <= 0x044F) {
        return static_cast<std::uint8_t>(codePoint - 0x0410 + 0xC0);
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == codePoint) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The lead byte takes the top bits and each following byte six more. U+0410 gives 0xC0 | 0x10 and
// 0x80 | 0x10, the bytes D0 90. The value's range is not checked here, so the caller must keep to
// U+10FFFF.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    // No bad sequence can start at text.size(), so that position means none was found; an empty
    // text is valid.
    return NextIllFormed(text, 0).first == text.size();
}

bool HasNonAscii(std::string_view bytes) {
    return !std::ranges::all_of(bytes, IsAscii);
}

std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? ReplaceIllFormed(bytes) : Cp1251ToUtf8(bytes);
}

std::optional<std::string> EncodeFromUtf8(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return IsValidUtf8(utf8) ? std::optional<std::string>(utf8) : std::nullopt;
    }
    bool complete = false;
    std::string bytes = ToCp1251(utf8, complete);
    return complete ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

// `utf8` must be the very bytes `c` was read from: for UTF-8 they are appended as they stand,
// without comparing them with `c`. When the result is false, `out` has not been changed.
bool AppendEncoded(std::string& out, std::string_view utf8, const Utf8Char& c,
                   TextEncoding encoding) {
    if (!c.wellFormed) {
        return false;
    }
    if (encoding == TextEncoding::Utf8) {
        out += utf8;
        return true;
    }
    const auto byte = UnicodeToCp1251(c.codePoint);
    if (byte) {
        out.push_back(static_cast<char>(*byte));
    }
    return byte.has_value();
}

std::string Utf8ToCp1251(std::string_view utf8) {
    bool complete = false;
    return ToCp1251(utf8, complete);
}

} // namespace scrivane
