// The script-builder commands for the main window: the editor's text in, the menu's entries out.
#pragma once

#include "BuilderWindows.h"

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

namespace scrivane {

// "Копировать в SB": `resultText` is the result editor's whole text, with line ends of any style.
// Throws EClipboardError ("Cannot open clipboard") when the clipboard cannot be written.
void HandOverToBuilder(const QString& resultText, TClipboardText& clipboard,
                       TBuilderWindows& windows);
// Its first half, when the builder's keys are typed elsewhere: the lines joined by CR LF on the
// clipboard.
void PutResultOnClipboard(const QString& resultText, TClipboardText& clipboard);

// The names of the builder's open editor tabs, at most 254 bytes each, read as the local 8-bit
// text.
QStringList BuilderTabCaptions(TBuilderWindows& windows);

// "Копировать из:": the menu gets one entry per name of `tabNames` (see BuilderTabCaptions), in
// place of the entries it had; choosing one calls `chosen` with its index.
void RebuildBuilderTabMenu(QMenu& menu, const QStringList& tabNames,
                           const std::function<void(int)>& chosen);
// The menu's only entry, greyed: why it has no tabs, or that they are being asked for.
void ShowBuilderMenuNotice(QMenu& menu, const QString& notice);

// A tab's text as the editors keep theirs: lines separated by "\n", whatever ended them.
QString EditorTextFromBuilder(const QString& tabText);

} // namespace scrivane
