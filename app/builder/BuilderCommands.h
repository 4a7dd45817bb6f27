// The two commands that reach a running script builder: "Копировать в SB" hands the result
// text over, "Копировать из:" lists the builder's open editor tabs. The builder is known only by
// the class names of its windows.
#pragma once

#include "BuilderWindows.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scrivane {

inline constexpr const char* kBuilderMainClass = "TWorkbookMainForm";
inline constexpr const char* kBuilderTabControlClass = "TPageControl";
inline constexpr const char* kBuilderEditorTabClass = "TEditorTabSheet";

// The builder's tab names are read into a buffer of this many bytes, closing zero included.
inline constexpr std::size_t kWindowTextCapacity = 255;

// The lines joined by CR LF, with no line end after the last.
std::string JoinResultLines(const std::vector<std::string>& lines);

// Whether a builder's main window is open.
bool BuilderRuns(TBuilderWindows& windows);

// When a builder runs, brings its main window to the top and types Ctrl+N, Ctrl+V, Ctrl+Home and
// Ctrl+S into it, with waits between them; returns whether it did.
bool TypeHandOverChords(TBuilderWindows& windows);

// Puts the joined lines on the clipboard, then TypeHandOverChords. A clipboard error ends the
// command.
void CopyToBuilder(const std::vector<std::string>& resultLines, TClipboardText& clipboard,
                   TBuilderWindows& windows);

// One caption per tab that the builder's tab control counts, in the order in which the window
// system lists the tab windows; empty when no builder or no tab control is found.
std::vector<std::string> ListBuilderTabs(TBuilderWindows& windows);

} // namespace scrivane
