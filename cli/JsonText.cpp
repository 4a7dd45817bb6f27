#include "JsonText.h"

#include "TextEncoding.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace scrivane::cli {
namespace {

// The JSON form of one byte: up to six bytes of text in the first seven, and its length in the
// last, so that a piece is one load and one store.
using Piece = std::uint64_t;
using PieceTable = std::array<Piece, 256>;
static_assert(std::endian::native == std::endian::little, "the text comes first in memory");

Piece PieceOf(std::string_view text) {
    Piece piece = 0;
    std::memcpy(&piece, text.data(), text.size());
    return piece | static_cast<Piece>(text.size()) << 56;
}

std::size_t SizeOf(Piece piece) {
    return static_cast<std::size_t>(piece >> 56);
}

// The bytes JSON writes with a short escape.
constexpr std::pair<char, std::string_view> kShortEscapes[] = {
    {'\b', "\\b"}, {'\t', "\\t"}, {'\n', "\\n"}, {'\f', "\\f"},
    {'\r', "\\r"}, {'"', "\\\""}, {'\\', "\\\\"}};

Piece AsciiPiece(std::uint8_t byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const auto& [plain, escaped] : kShortEscapes) {
        if (byte == static_cast<std::uint8_t>(plain)) {
            return PieceOf(escaped);
        }
    }
    if (byte < 0x20) {
        const std::array<char, 6> escape = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        return PieceOf({escape.data(), escape.size()});
    }
    return PieceOf(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

Piece CodePointPiece(char32_t cp) {
    std::string utf8;
    AppendUtf8(utf8, cp);
    return PieceOf(utf8);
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
        const Utf8Char c = ReadUtf8(bytes, i);
        if (!c.wellFormed) {
            return i;
        }
        i += c.length;
    }
    return i;
}

void AppendUtf8Text(std::string& out, std::string_view bytes) {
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
            AppendUtf8(out, kReplacementCharacter);
            i += ReadUtf8(bytes, i).length;
        }
    }
}

} // namespace

void AppendJsonText(std::string& out, std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        AppendUtf8Text(out, bytes);
    } else {
        AppendPieces(out, bytes, Cp1251Pieces());
    }
}

} // namespace scrivane::cli
