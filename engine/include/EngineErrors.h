// The run's real errors. Findings about the source are report entries, never exceptions.
#pragma once

#include <stdexcept>
#include <string>

namespace scrivane {

// A keyword's opcode text that is not hexadecimal.
class EIncorrectSymbol : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that is not a valid 32-bit whole number, or a variable beyond the slot limit.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace scrivane
