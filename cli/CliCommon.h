// Exit codes and file helpers shared by the command-line verbs.
#pragma once

#include "PaddedText.h"

#include <string>

namespace scrivane::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRunError = 1;
inline constexpr int kExitUsage = 2;

// Says `text` on standard error after the program's name.
void PrintError(const std::string& text);

// Reads a whole file ("-" for standard input) as bytes. On failure prints a clear message
// naming the file to standard error and returns false.
bool ReadSource(const std::string& path, PaddedText& bytes);

// Whether `path` stands for standard output: empty or "-".
bool ToStandardOutput(const std::string& path);

// Writes `bytes` to standard output or, through a temporary file and a rename, to the file.
// On failure prints a clear message to standard error and returns false.
bool WriteOutput(const std::string& path, const std::string& bytes);

} // namespace scrivane::cli
