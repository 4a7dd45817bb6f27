#include "JsonText.h"

#include "Cp1251.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace scrivane::cli {
namespace {

// The JSON form of one byte: up to six bytes of text in the first seven, and its length in the
// last, so that a piece is one load and one store.
using Piece = std::uint64_t;
using PieceTable = std::array<Piece, 256>;
static_assert(std::endian::native == std::endian::little, "the text comes first in memory");

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

Piece PieceOf(std::string_view text) {
    Piece piece = 0;
    std::memcpy(&piece, text.data(), text.size());
    return piece | static_cast<Piece>(text.size()) << 56;
}

std::size_t SizeOf(Piece piece) {
    return static_cast<std::size_t>(piece >> 56);
}

Piece AsciiPiece(std::uint8_t byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
    case '\b':
        return PieceOf("\\b");
    case '\t':
        return PieceOf("\\t");
    case '\n':
        return PieceOf("\\n");
    case '\f':
        return PieceOf("\\f");
    case '\r':
        return PieceOf("\\r");
    case '"':
        return PieceOf("\\\"");
    case '\\':
        return PieceOf("\\\\");
    default:
        break;
    }
    if (byte < 0x20) {
        const std::array<char, 6> escape = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        return PieceOf({escape.data(), escape.size()});
    }
    return PieceOf(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

Piece CodePointPiece(char32_t cp) {
    std::array<char, 3> utf8{};
    if (cp < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        return PieceOf({utf8.data(), 2});
    }
    utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
    return PieceOf({utf8.data(), 3});
}

// Every Windows-1251 byte's JSON form; its upper half lies within the Basic Multilingual Plane.
const PieceTable& Cp1251Pieces() {
    static const PieceTable kTable = [] {
        PieceTable table{};
        for (std::size_t b = 0; b < table.size(); ++b) {
            const auto byte = static_cast<std::uint8_t>(b);
            table[b] = byte < 0x80 ? AsciiPiece(byte) : CodePointPiece(Cp1251ToUnicode(byte));
        }
        return table;
    }();
    return kTable;
}

// The pieces are sized first, so that the buffer grows once. Each piece is stored whole; the
// bytes past its length are overwritten by the next one or cut off at the end.
void AppendPieces(std::string& out, std::string_view bytes, const PieceTable& table) {
    std::size_t size = 0;
    for (const char c : bytes) {
        size += SizeOf(table[static_cast<unsigned char>(c)]);
    }
    const std::size_t at = out.size();
    out.resize(at + size + sizeof(Piece));
    char* p = out.data() + at;
    for (const char c : bytes) {
        const Piece piece = table[static_cast<unsigned char>(c)];
        std::memcpy(p, &piece, sizeof piece);
        p += SizeOf(piece);
    }
    out.resize(at + size);
}

// The length of the well-formed UTF-8 character at `i` (the bytes Unicode allows after each
// lead byte), or 0 with `next` at the byte that breaks it off.
std::size_t WellFormedLength(std::string_view s, std::size_t i, std::size_t& next) {
    const auto lead = static_cast<std::uint8_t>(s[i]);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        next = i + 1;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const std::size_t at = i + k;
        const auto byte = at < s.size() ? static_cast<std::uint8_t>(s[at]) : 0;
        if (byte < low || byte > high) {
            next = at;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// The end of the run from `i` of bytes that go out as they are: ASCII that JSON takes as it is,
// and whole well-formed characters beyond ASCII.
std::size_t PlainRunEnd(std::string_view bytes, std::size_t i, const PieceTable& ascii) {
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            if (SizeOf(ascii[byte]) != 1) {
                return i;
            }
            ++i;
            continue;
        }
        std::size_t next = 0;
        const std::size_t length = WellFormedLength(bytes, i, next);
        if (length == 0) {
            return i;
        }
        i += length;
    }
    return i;
}

void AppendUtf8(std::string& out, std::string_view bytes) {
    const PieceTable& ascii = Cp1251Pieces();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t end = PlainRunEnd(bytes, i, ascii);
        out.append(bytes.substr(i, end - i));
        i = end;
        if (i == bytes.size()) {
            return;
        }
        // A byte to escape, or the start of what cannot be read as UTF-8.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            AppendPieces(out, bytes.substr(i, 1), ascii);
            ++i;
        } else {
            std::size_t next = 0;
            WellFormedLength(bytes, i, next);
            out.append(kReplacement);
            i = next;
        }
    }
}

} // namespace

void AppendJsonText(std::string& out, std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        AppendUtf8(out, bytes);
    } else {
        AppendPieces(out, bytes, Cp1251Pieces());
    }
}

} // namespace scrivane::cli
