#include "text/TextCodec.h"

#include "TextEncoding.h"

#include <QCoreApplication>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextCodec)
};

QString Decode1251(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        *out++ = QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<std::uint8_t>(c))));
    }
    return text;
}

// No character takes more UTF-16 units than it has UTF-8 bytes, so the text is sized once.
QString DecodeUtf8(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte < 0x80) {
            *out++ = QChar(byte);
            ++i;
            continue;
        }
        const Utf8Char c = ReadUtf8(bytes, i);
        if (QChar::requiresSurrogates(c.codePoint)) {
            *out++ = QChar(QChar::highSurrogate(c.codePoint));
            *out++ = QChar(QChar::lowSurrogate(c.codePoint));
        } else {
            *out++ = QChar(static_cast<char16_t>(c.codePoint));
        }
        i += c.length;
    }
    text.truncate(out - text.constData());
    return text;
}

// Walks code points; calls `sink(codePoint)` for each and stops when it returns false.
// A lone surrogate comes through as itself so that the sink can refuse it.
template <typename Sink>
bool ForEachCodePoint(QStringView text, Sink sink) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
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

} // namespace

QString DecodeBytes(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return DecodeUtf8(bytes);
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

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("Windows-1251");
}

QString DescribeUnencodable(const UnencodableChar& unencodable, TextEncoding encoding) {
    const char32_t cp = unencodable.character;
    const QString code =
        QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    //: %1: the character; %2: its Unicode code point in hexadecimal; %3: the line number; %4: the
    //: encoding, such as Windows-1251
    return Texts::tr("Символ «%1» (U+%2) в строке %3 нельзя записать в кодировке %4")
        .arg(QString::fromUcs4(&cp, 1), code, QString::number(unencodable.line),
             EncodingName(encoding));
}

} // namespace scrivane
