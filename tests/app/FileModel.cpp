/*
 * Turns text into the bytes a file would hold, then derives the format from those bytes alone, so
 * the format found can differ from the one asked for.
 */
#include "FileModel.h"

#include "TextEncoding.h"

#include <QStringList>
#include <algorithm>

using namespace scrivane;

namespace {

const char* const kByteOrderMark = "\xEF\xBB\xBF";

bool HasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

TextFileFormat FoundFormat(std::string_view bytes) {
    TextFileFormat format;
    format.byteOrderMark = bytes.starts_with(kByteOrderMark);
    // Without a mark, pure ASCII counts as Windows-1251, even when it was written as UTF-8.
    const bool utf8 = format.byteOrderMark || (HasNonAscii(bytes) && IsValidUtf8(bytes));
    format.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251;
    const bool cr = bytes.find('\r') != std::string_view::npos;
    const bool lf = bytes.find('\n') != std::string_view::npos;
    // Mixed line ends, or none at all, give CrLf; so does "\r\n", as it holds both characters.
    format.lineEnd = cr && !lf   ? LineEndStyle::Cr
                     : lf && !cr ? LineEndStyle::Lf
                                 : LineEndStyle::CrLf;
    return format;
}

} // namespace

std::optional<FileModel> FileWithText(const QString& text, const TextFileFormat& format) {
    const QString lineEnd = QString::fromLatin1(LineEndBytes(format.lineEnd));
    return FileWithLineEnds(text, format, {lineEnd});
}

std::optional<FileModel> FileWithLineEnds(const QString& text, const TextFileFormat& format,
                                          const QStringList& lineEnds) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString joined = lines.front();
    for (qsizetype line = 1; line < lines.size(); ++line) {
        // The ends repeat in turn: with three of them, the fourth break takes the first again. The
        // list must not be empty, as its size is the divisor.
        joined += lineEnds[(line - 1) % lineEnds.size()] + lines[line];
    }
    auto encoded = EncodeText(joined, format.encoding, nullptr);
    if (!encoded) {
        return std::nullopt;
    }
    // A mark requested with Windows-1251 is dropped.
    const bool mark = format.byteOrderMark && format.encoding == TextEncoding::Utf8;
    std::string bytes = (mark ? std::string(kByteOrderMark) : std::string()) + *encoded;
    // Has to run before the bytes are moved into the result.
    TextFileFormat found = FoundFormat(bytes);
    return FileModel{text, std::move(bytes), found};
}
