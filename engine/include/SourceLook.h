// Whether bytes handed over as a source look like one. An empty text, or the bytes of a program
// or a picture, is most likely the wrong file: converting it gives a bare skeleton and no word
// of why, so both hosts say so first.
#pragma once

#include "ConversionHost.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane {

enum class SourceLook : std::uint8_t {
    Text,
    Empty,       // nothing but blanks and line ends
    NulBytes,    // a NUL byte
    ControlBytes // more than a quarter of the bytes are control bytes other than blanks
};

// Looks at no more than the first 64 KiB for NUL and control bytes, and stops at the first
// character that is not blank for emptiness.
[[nodiscard]] SourceLook LookOfSource(std::string_view bytes);

// Why the source looks wrong, in `language` and `encoding`; empty for SourceLook::Text.
[[nodiscard]] std::string SourceLookMessage(SourceLook look, TextEncoding encoding,
                                            TextLanguage language);

} // namespace scrivane
