/*
 * Turns a file's bytes into editor text and back. On loading, the encoding, byte order mark and
 * line-end style are read off the bytes and kept beside the text, whose line ends all become LF;
 * on saving, that format puts them back. A second pair carries UTF-8 editor text to a conversion
 * run's bytes and back, without a mark.
 */
#include "TextFileFormat.h"

#include "TextEncoding.h"

namespace scrivane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A file with both characters counts as CR LF even if they never stand together, and so does one
// with neither, such as a single line "abc".
LineEndStyle DetectLineEnd(std::string_view bytes) {
    const bool hasCr = bytes.find('\r') != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    if (hasCr && !hasLf) {
        return LineEndStyle::Cr;
    }
    if (hasLf && !hasCr) {
        return LineEndStyle::Lf;
    }
    return LineEndStyle::CrLf;
}

// One pass: QString::replace moves the tail once per shortened match, which on a file of
// millions of CR LF lines takes seconds.
QString NormaliseLineEnds(const QString& text) {
    // The result is never longer than the input, so a buffer of the input's size is enough:
    // "a\r\nb\rc", 6 characters, fills 5 as "a\nb\nc" and is cut there.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            *to++ = QLatin1Char('\n');
            i += static_cast<qsizetype>(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'));
        } else {
            *to++ = c;
        }
    }
    out.truncate(to - out.data());
    return out;
}

} // namespace

std::string_view LineEndBytes(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::Lf:
        return "\n";
    case LineEndStyle::Cr:
        return "\r";
    case LineEndStyle::CrLf:
        break;
    }
    return "\r\n";
}

// A mark settles the encoding alone. Without one, UTF-8 needs a non-ASCII byte and valid sequences
// throughout; plain ASCII gives no evidence and keeps the default encoding of the format.
DecodedText DecodeTextFile(std::string_view bytes) {
    DecodedText decoded;
    decoded.format.lineEnd = DetectLineEnd(bytes);
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.format.encoding = TextEncoding::Utf8;
        decoded.format.byteOrderMark = true;
        bytes.remove_prefix(kUtf8Mark.size());
    } else if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
        decoded.format.encoding = TextEncoding::Utf8;
    }
    decoded.text = NormaliseLineEnds(DecodeBytes(bytes, decoded.format.encoding));
    return decoded;
}

// Expects lines parted by a bare LF: a CR already in `text` stays, so CR LF saved in CrLf style
// would come out as CR CR LF.
std::optional<std::string> EncodeTextFile(QStringView text, const TextFileFormat& format,
                                          UnencodableChar* unencodable) {
    auto body = EncodeText(text, format.encoding, unencodable);
    if (!body) {
        return std::nullopt;
    }
    const std::string_view lineEnd = LineEndBytes(format.lineEnd);
    std::string out;
    // Room for one extra byte in 16: a body of 1600 bytes reserves 1703. Shorter lines only make
    // the string grow.
    out.reserve(body->size() + body->size() / 16 + kUtf8Mark.size());
    if (format.byteOrderMark) {
        out += kUtf8Mark;
    }
    for (const char c : *body) {
        if (c == '\n') {
            out += lineEnd;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<std::string> RunBytesFromEditor(std::string_view utf8, LineEndStyle lineEnd,
                                              TextEncoding encoding) {
    const std::string_view end = LineEndBytes(lineEnd);
    std::string joined;
    joined.reserve(utf8.size() + utf8.size() / 16);
    for (const char c : utf8) {
        if (c == '\n') {
            joined += end;
        } else {
            joined.push_back(c);
        }
    }
    // UTF-8 needs no conversion, only a check; invalid input yields nothing.
    if (encoding == TextEncoding::Utf8) {
        return IsValidUtf8(joined) ? std::optional<std::string>(std::move(joined)) : std::nullopt;
    }
    return EncodeFromUtf8(joined, encoding);
}

std::string EditorTextFromRun(std::string_view bytes, TextEncoding encoding) {
    std::string text = DecodeToUtf8(bytes, encoding);
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from) {
        // Drops a CR only before LF. `to` never passes `from`, so the text is packed in place:
        // "a\r\nb\r" becomes "a\nb\r".
        if (text[from] != '\r' || from + 1 == text.size() || text[from + 1] != '\n') {
            text[to++] = text[from];
        }
    }
    text.resize(to);
    return text;
}

} // namespace scrivane
