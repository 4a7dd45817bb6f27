// Thread end, thread creation and mission start opcodes become their CLEO variants; where a
// choice is needed the host asks the user, and a decision holds for its label for the run.
#pragma once

#include "ConversionState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivane {

// The run of letters, digits and "_" right after the first "@" of the line; empty without one.
std::string_view LabelNameOf(std::string_view line);

// What remains of a thread-creation line without its opcode or command word, its keyword and
// its label; the blanks around the removed parts stay.
std::string StripOpcodeAndLabel(std::string_view line, const ReferenceTables& tables);

// The opcodes that the substitution acts on: thread end, thread creation, mission start.
bool IsThreadOpcode(std::uint32_t opcode);

// Substitutes `opcode`, the opcode of `line` (0-based `index`), in place; may replace or empty
// the line. Returns Replaced, Kept or Deleted, or Unchanged when the line is no substitution's
// concern (an end of thread in a mission, a mission start inside a mission).
LineChange SubstituteThreadOpcodes(RunContext& run, std::uint32_t opcode, std::string& line,
                                   std::size_t index);

} // namespace scrivane
