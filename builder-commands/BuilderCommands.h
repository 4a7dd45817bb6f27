// The commands that reach a running script builder: "Копировать в SB" hands the result text
// over, "Копировать из:" lists the builder's open editor tabs and reads the text of the one
// chosen. The builder is known only by the class names of its windows.
#pragma once

#include "BuilderWindows.h"

#include <cstddef>
#include <cstdint>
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

// The caption of the builder's main window, which names the builder to the user; empty when no
// builder runs.
std::string BuilderCaption(TBuilderWindows& windows);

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

enum class TabTextStatus : std::uint8_t { Read, NoBuilder, NoText };

struct BuilderTabText {
    TabTextStatus status = TabTextStatus::NoBuilder;
    std::string caption; // as ListBuilderTabs gives it
    std::string text;    // the editor's text, lines ended by CR LF as the editor keeps them
};

// The tab that ListBuilderTabs lists at `index`: its caption and the text of its editor, the first
// direct child of the tab window that has text. Read only through ReadWindowText and
// ReadWholeText, so that nothing changes in the builder: neither the tab shown, nor the
// selection, nor the clipboard. NoText when there is no such tab or no child with text.
BuilderTabText ReadBuilderTab(TBuilderWindows& windows, int index);

} // namespace scrivane
