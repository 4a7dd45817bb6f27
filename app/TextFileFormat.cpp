#include "TextFileFormat.h"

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
    return LineEndStyle::CrLf;
}

QString NormaliseLineEnds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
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

std::optional<std::string> EncodeTextFile(QStringView text, const TextFileFormat& format,
                                          UnencodableChar* unencodable) {
    auto body = EncodeText(text, format.encoding, unencodable);
    if (!body) {
        return std::nullopt;
    }
    const std::string_view lineEnd = LineEndBytes(format.lineEnd);
    std::string out;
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

} // namespace scrivane
