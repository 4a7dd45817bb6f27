// The question before "Копировать в SB" hands over a result that no longer matches its source:
// hand over the old result, convert first and hand over the new one, or do nothing (also Esc).
#pragma once

#include <cstdint>

class QWidget;

namespace scrivane {

enum class HandOverChoice : std::uint8_t { HandOverOld, ConvertFirst, Cancel };

[[nodiscard]] HandOverChoice AskHandOverOutdated(QWidget* parent);

} // namespace scrivane
