/*
 * Wraps LineOpcodeOf as a callable object whose texts are converted once, in the constructor;
 * copies of a reader share them through the shared_ptr.
 */
#include "LineOpcodeReader.h"

#include "EngineText.h"
#include "LineOpcode.h"

namespace scrivane {

LineOpcodeReader::LineOpcodeReader(const ReferenceTables& tables, TextLanguage language,
                                   TextEncoding encoding)
    : tables_(tables), tx_(std::make_shared<const EngineText>(encoding, language)) {}

std::uint32_t LineOpcodeReader::operator()(std::string_view line) const {
    return LineOpcodeOf(line, tables_, *tx_);
}

} // namespace scrivane
