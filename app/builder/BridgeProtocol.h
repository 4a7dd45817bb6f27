// How the window and scrivane-builder-bridge.exe, the Windows program that reaches a builder
// running under Wine, talk: one verb as the only argument, one result on standard output and an
// exit code.
#pragma once

namespace scrivane::bridge {

inline constexpr const char* kProgramName = "scrivane-builder-bridge.exe";

// Prints the caption of every editor tab in UTF-8, each followed by a zero byte.
inline constexpr const char* kListTabsVerb = "tabs";
// Brings the builder to the top and types the four chords of the hand-over; prints nothing.
inline constexpr const char* kHandOverVerb = "hand-over";

// Any other exit code, a crash included, is an error.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoBuilder = 10;

} // namespace scrivane::bridge
