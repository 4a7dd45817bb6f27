// Runs and questions end on later turns of the event loop: these start one and turn the loop
// until it has ended (at most a minute), answering nothing themselves.
#pragma once

namespace scrivane {
class TDialogCreateThread;
class TForm1;
struct TReplaceTexts;
} // namespace scrivane

// Presses "Преобразовать" and returns once the run has ended; false when it did not end.
bool ConvertAndWait(scrivane::TForm1& form);
// Returns once the window's run has ended; false when it did not end.
bool WaitForRunEnd(scrivane::TForm1& form);
// Asks the question and returns the dialog's result once it is closed, or -1.
int AskAndWait(scrivane::TDialogCreateThread& dialog, const scrivane::TReplaceTexts& texts);
