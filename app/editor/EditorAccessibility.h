// What the editors tell assistive technologies. QScintilla's own interface turns the caret into
// a character offset by walking the text from its start after every screen update, which makes
// each key press in a 300,000-line file cost tens of milliseconds; and Qt creates that interface
// for every widget it shows, whether or not anything listens. So an editor presents itself as a
// plain editable-text widget while no assistive technology is active, and with QScintilla's full
// text interface while one is.
#pragma once

struct QMetaObject;

namespace scrivane {

// For the editors of `editorClass`. Safe to call any number of times; every editor calls it
// before it is first shown.
void InstallEditorAccessibility(const QMetaObject& editorClass);

} // namespace scrivane
