// Where phase 3 put each variable, read back from the tables it filled: the first slot of a
// local or a global, for everything that looks at the slots afterwards.
#pragma once

#include "ConversionState.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace scrivane {

// The decimal number before the first "@" of a local's name; EConvertError when it is not a
// valid 32-bit whole number.
std::int32_t LocalNumberOf(std::string_view name);

// The first slot of LocalVars[i]: the number written with gaps kept, the number given with gaps
// closed; none with gaps closed for a local inside an array, which has no number of its own.
std::optional<std::int64_t> LocalFirstSlot(const RunContext& run, std::size_t i);

// The first slot of GlobalVars[i]; none for a timer or status text, which maps to a
// replacement global instead.
std::optional<std::int64_t> GlobalFirstSlot(const RunContext& run, std::size_t i);

} // namespace scrivane
