// Go to line: asks for a line number within the editor's lines, starting at the caret's line,
// and shows that line in the editor. Cancelling leaves the editor as it was.
#pragma once

class QWidget;

namespace scrivane {

class TCodeEditor;

void AskGoToLine(QWidget* parent, TCodeEditor& editor);

} // namespace scrivane
