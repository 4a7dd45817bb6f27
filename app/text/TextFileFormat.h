// How a text file's bytes become an editor's text and back. The editor keeps "\n" between
// lines and remembers the file's encoding, byte-order mark and line-end style, so that an
// unchanged file saves to the same bytes.
#pragma once

#include "SourceLines.h"
#include "text/TextCodec.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace scrivane {

enum class LineEndStyle : std::uint8_t { CrLf, Lf, Cr };

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Windows1251;
    bool byteOrderMark = false;
    LineEndStyle lineEnd = LineEndStyle::CrLf;
};

struct DecodedText {
    QString text; // lines joined by "\n"
    TextFileFormat format;
};

// UTF-8 when the bytes carry its byte-order mark, or are valid UTF-8 with non-ASCII bytes;
// Windows-1251 otherwise. Line ends: CR when there is CR but no LF, LF when there is LF but
// no CR, CR LF otherwise. Lines are split at CR LF, a lone CR and a lone LF.
DecodedText DecodeTextFile(std::string_view bytes);

// The file's bytes: the lines joined by the style's line end, after the byte-order mark when
// the format has one.
std::optional<std::string> EncodeTextFile(QStringView text, const TextFileFormat& format,
                                          UnencodableChar* unencodable);

std::string_view LineEndBytes(LineEndStyle style);

// An editor's UTF-8 text as a run's source, made in one pass: encoded without a byte-order mark,
// its lines joined by CR LF as MakeSourceText would join the bytes of the file saved with
// `lineEnd`, and each line's start noted as its line end is written, so that the run takes both
// over as they are. A CR the editor holds ends a line of its own, and with LF line ends a CR LF
// ends one line, as the saved file reads. `lines`, the editor's count of them, only sizes the
// list of starts. Nothing when a character cannot be encoded; `unencodable` then tells which
// one and where (text that is not well-formed UTF-8 reads as U+FFFD).
std::optional<SourceText> RunSourceFromEditor(std::string_view utf8, std::size_t lines,
                                              LineEndStyle lineEnd, TextEncoding encoding,
                                              UnencodableChar& unencodable);

// A run's text as an editor's UTF-8 text: decoded, with "\n" for each CR LF.
std::string EditorTextFromRun(std::string_view bytes, TextEncoding encoding);

} // namespace scrivane
