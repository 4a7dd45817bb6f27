// The one boundary between the window's Unicode text and the 8-bit bytes that files, the lexer
// and the conversion run use. Encoding never substitutes: a character the encoding cannot hold
// is reported with its line so that the user can fix it.
#pragma once

#include "ConversionHost.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace scrivane {

struct UnencodableChar {
    char32_t character = 0;
    int line = 0; // 1-based, counting "\n"
};

QString DecodeBytes(std::string_view bytes, TextEncoding encoding);
std::optional<std::string> EncodeText(QStringView text, TextEncoding encoding,
                                      UnencodableChar* unencodable);

QString EncodingName(TextEncoding encoding);
// "Символ «Ж» (U+0416) в строке 3 нельзя записать в кодировке Windows-1251"
QString DescribeUnencodable(const UnencodableChar& unencodable, TextEncoding encoding);

} // namespace scrivane
