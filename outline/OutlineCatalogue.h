// The outline's fixed texts in Russian and English; messages are joined from them and names
// taken from the source, so a text's English keeps its Russian's blanks at both ends.
#pragma once

#include "ConversionHost.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace scrivane {

enum class OutlineText : std::uint8_t {
    SharedGlobalBefore, // then the name
    SharedGlobalWith,   // then the other entry points' labels, joined by ", "
    SharedGlobalAfter,
    StartsThreadBefore, // then the label
    StartsThreadAfter,
    DuplicateBefore, // then the label
    DuplicateLines,  // then the first line
    DuplicateAnd,    // then the later line
    DuplicateAfter,
    Count // not a text
};

inline constexpr std::size_t kOutlineTextCount = static_cast<std::size_t>(OutlineText::Count);

// The text in `encoding`.
std::string OutlineCatalogueText(OutlineText id, TextLanguage language, TextEncoding encoding);

} // namespace scrivane
