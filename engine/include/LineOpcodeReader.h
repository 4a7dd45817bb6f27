// The opcode a source line executes, read as a conversion run reads it (four hexadecimal digits
// and a colon, or a command word of keywords.txt), for tools that look at a source without
// converting it.
#pragma once

#include "ConversionHost.h"
#include "ReferenceTables.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace scrivane {

class EngineText;

class LineOpcodeReader {
public:
    // `tables` must outlive the reader; the language and encoding are those of the error text.
    LineOpcodeReader(const ReferenceTables& tables, TextLanguage language, TextEncoding encoding);

    // The line's opcode, 0 when it starts with neither form. Throws EIncorrectSymbol when a
    // command word's opcode text is not hexadecimal.
    [[nodiscard]] std::uint32_t operator()(std::string_view line) const;

private:
    const ReferenceTables& tables_;
    std::shared_ptr<const EngineText> tx_;
};

} // namespace scrivane
