// How the window and scrivane-builder-bridge.exe, the Windows program that reaches a builder
// running under Wine, talk: a verb and its arguments, one result on standard output and an exit
// code. Texts go out in UTF-8, byte for byte.
#pragma once

namespace scrivane::bridge {

inline constexpr const char* kProgramName = "scrivane-builder-bridge.exe";

// Prints the caption of every editor tab in UTF-8, each followed by a zero byte.
inline constexpr const char* kListTabsVerb = "tabs";
// Brings the builder to the top and types the four chords of the hand-over; prints the caption
// of the builder's main window as it was before the keys.
inline constexpr const char* kHandOverVerb = "hand-over";
// With a tab's index (decimal, from 0, in the order of kListTabsVerb): prints the tab's caption,
// a zero byte and its editor's text. Changes nothing in the builder.
inline constexpr const char* kTabTextVerb = "tab-text";

// Any other exit code, a crash included, is an error.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoBuilder = 10;
// kTabTextVerb: no such tab, or its editor gave no text.
inline constexpr int kExitNoText = 11;

} // namespace scrivane::bridge
