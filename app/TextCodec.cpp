/*
 * Converts between editor text and the bytes of two encodings, Windows-1251 and UTF-8, and answers
 * questions about raw bytes. Decoding reports no errors, while EncodeText goes code point by code
 * point and gives up at the first one the encoding cannot hold, noting that character and its
 * line. DescribeUnencodable turns such a note into a message for the user. The functions keep no
 * state between calls.
 */
#include "TextCodec.h"

#include "Cp1251.h"

namespace scrivane {
namespace {

QString Decode1251(std::string_view bytes) {
    // Each Windows-1251 byte becomes one QChar, so the text has its final length at once and the
    // loop fills every place.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        *out++ = QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<std::uint8_t>(c))));
    }
    return text;
}

// Walks code points; calls `sink(codePoint)` for each and stops when it returns false.
// A lone surrogate comes through as itself so that the sink can refuse it.
template <typename Sink>
bool ForEachCodePoint(QStringView text, Sink sink) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        // The pair D83D DE00 becomes 1F600; the extra ++i steps over the low half, which would
        // otherwise be visited again as a lone surrogate.
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!sink(cp)) {
            return false;
        }
    }
    return true;
}

// U+0416 takes the two-byte branch: C0 | 10 gives D0 and 80 | 16 gives 96. The caller has to keep
// surrogates out, as nothing here refuses them.
void AppendUtf8(std::string& out, char32_t cp) {
    const auto put = [&out](char32_t v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

} // namespace

QString DecodeBytes(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return Decode1251(bytes);
}

std::optional<std::string> EncodeText(QStringView text, TextEncoding encoding,
                                      UnencodableChar* unencodable) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    int line = 1;
    const bool complete = ForEachCodePoint(text, [&](char32_t cp) {
        if (cp == U'\n') {
            ++line;
        }
        // A surrogate that arrives here has no partner and no valid bytes in either encoding, so
        // it ends the encoding even for UTF-8.
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (encoding == TextEncoding::Utf8 && !surrogate) {
            AppendUtf8(out, cp);
            return true;
        }
        const auto byte = surrogate ? std::nullopt : UnicodeToCp1251(cp);
        if (!byte) {
            if (unencodable != nullptr) {
                *unencodable = {cp, line};
            }
            return false;
        }
        out.push_back(static_cast<char>(*byte));
        return true;
    });
    if (!complete) {
        return std::nullopt;
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    const auto at = [&bytes](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    while (i < n) {
        const std::uint8_t b = at(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes; it catches overlong forms such as C0
        // 80, which would decode to 0.
        char32_t least = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1Fu;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0Fu;
            least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07u;
            least = 0x10000;
        } else {
            return false;
        }
        // n - i counts the lead byte too: with E2 82 at the very end, extra is 2 and n - i is 2,
        // so the sequence is cut short.
        if (extra >= n - i) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((at(i + k) & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (at(i + k) & 0x3Fu);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

bool HasNonAscii(std::string_view bytes) {
    for (const char c : bytes) {
        // Where char is signed, bytes from 80 up are negative and would not pass this test without
        // the cast.
        if (static_cast<std::uint8_t>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("Windows-1251");
}

QString DescribeUnencodable(const UnencodableChar& unencodable, TextEncoding encoding) {
    const char32_t cp = unencodable.character;
    // Pads to at least four digits: E9 becomes 00E9, while 1F600 keeps its five.
    const QString code =
        QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Символ «%1» (U+%2) в строке %3 нельзя записать в кодировке %4")
        .arg(QString::fromUcs4(&cp, 1), code, QString::number(unencodable.line),
             EncodingName(encoding));
}

} // namespace scrivane
