// Hand-made edits are never dropped silently: before an editor's text is replaced or the window
// closes, an editor edited since its text was opened, saved or delivered by a run asks whether to
// save it first.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace scrivane {

class TCodeEditor;

// Entry: the source editor while it shows one entry point of a whole file.
enum class EditorSide { Source, Result, Entry };

// True when the caller may drop the editor's text: it holds no hand-made edits, the user let them
// go, or `save` (the normal save command, false when cancelled or failed) saved them. The
// question names the side and offers "Сохранить", "Не сохранять" and "Отмена" (also Esc).
bool SettleEdits(QWidget* parent, const TCodeEditor& editor, EditorSide side,
                 const std::function<bool()>& save);

} // namespace scrivane
