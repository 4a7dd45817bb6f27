/*
 * Converts between a file's bytes and the editor's text, and between the editor's UTF-8 and a
 * run's bytes. For files, DecodeTextFile works out encoding, mark and line end and normalises the
 * lines to "\n"; EncodeTextFile applies that same format in reverse. For runs, RunSourceFromEditor
 * encodes, joins lines and notes their starts in one pass, and EditorTextFromRun turns the result
 * back.
 */
#include "text/TextFileFormat.h"

#include "TextEncoding.h"

namespace scrivane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

LineEndStyle DetectLineEnd(std::string_view bytes) {
    const bool hasCr = bytes.find('\r') != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    if (hasCr && !hasLf) {
        return LineEndStyle::Cr;
    }
    if (hasLf && !hasCr) {
        return LineEndStyle::Lf;
    }
    // Reached with both characters present or with neither, so a mixed file and one of a single
    // line count as CR LF.
    return LineEndStyle::CrLf;
}

// One pass: QString::replace moves the tail once per shortened match, which on a file of
// millions of CR LF lines takes seconds.
QString NormaliseLineEnds(const QString& text) {
    // The result is never longer than the input, so one allocation is enough and the unused end is
    // cut off below.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            *to++ = QLatin1Char('\n');
            // Steps over the LF of a CR LF pair: "a\r\nb" gives "a\nb", while a lone CR still
            // gives its own "\n".
            i += static_cast<qsizetype>(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'));
        } else {
            *to++ = c;
        }
    }
    out.truncate(to - out.data());
    return out;
}

// `prefix`, then `body` with each "\n" written as the style's line end ("\n" is the same byte in
// both encodings).
std::string WithLineEnds(std::string_view body, LineEndStyle style, std::string_view prefix) {
    const std::string_view lineEnd = LineEndBytes(style);
    std::string out;
    out.reserve(prefix.size() + body.size() + body.size() / 16);
    out += prefix;
    for (const char c : body) {
        if (c == '\n') {
            out += lineEnd;
        } else {
            out.push_back(c);
        }
    }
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

DecodedText DecodeTextFile(std::string_view bytes) {
    DecodedText decoded;
    // Must look at the raw bytes, since the decoded text has only "\n" left.
    decoded.format.lineEnd = DetectLineEnd(bytes);
    // The mark decides before the content does, so a marked file is UTF-8 even if it is plain
    // ASCII. It is removed here to keep it out of the text; EncodeTextFile puts it back.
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

std::optional<std::string> EncodeTextFile(QStringView text, const TextFileFormat& format,
                                          UnencodableChar* unencodable) {
    const auto body = EncodeText(text, format.encoding, unencodable);
    if (!body) {
        return std::nullopt;
    }
    return WithLineEnds(*body, format.lineEnd, format.byteOrderMark ? kUtf8Mark : "");
}

std::optional<SourceText> RunSourceFromEditor(std::string_view utf8, std::size_t lines,
                                              LineEndStyle lineEnd, TextEncoding encoding,
                                              UnencodableChar& unencodable) {
    std::string out;
    // Lines of 16 bytes and more, as scripts have, need no more room than this.
    out.reserve(utf8.size() + utf8.size() / 8 + PaddedText::kTail);
    std::vector<std::size_t> starts;
    if (!utf8.empty()) {
        starts.reserve(lines);
        // The first line starts at 0 and each line end adds the offset after it: "a\nb" becomes
        // "a\r\nb" with starts 0 and 3. Empty text has no starts at all.
        starts.push_back(0);
    }
    int line = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n') {
            // `line` counts LFs only, as EncodeText does, so a lone CR adds a start but no line
            // number. When a CR LF is taken as one end, the LF is skipped and has to be counted
            // here.
            line += static_cast<int>(c == '\n');
            const bool oneEnd = c == '\r' && lineEnd == LineEndStyle::Lf && i + 1 < utf8.size() &&
                                utf8[i + 1] == '\n';
            line += static_cast<int>(oneEnd);
            i += oneEnd ? 2 : 1;
            out += "\r\n";
            starts.push_back(out.size());
        } else if (static_cast<std::uint8_t>(c) < 0x80) {
            out.push_back(c);
            ++i;
        } else {
            const Utf8Char read = ReadUtf8(utf8, i);
            if (!AppendEncoded(out, utf8.substr(i, read.length), read, encoding)) {
                unencodable = {read.codePoint, line};
                return std::nullopt;
            }
            i += read.length;
        }
    }
    return MakeSourceText(PaddedText(std::move(out)), std::move(starts));
}

// Compacts the decoded text in place: `to` never overtakes `from`, so no unread byte is
// overwritten. Only a CR directly before an LF is dropped; a lone CR stays, also at the very end.
std::string EditorTextFromRun(std::string_view bytes, TextEncoding encoding) {
    std::string text = DecodeToUtf8(bytes, encoding);
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from) {
        if (text[from] != '\r' || from + 1 == text.size() || text[from + 1] != '\n') {
            text[to++] = text[from];
        }
    }
    text.resize(to);
    return text;
}

} // namespace scrivane
