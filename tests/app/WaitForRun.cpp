/*
 * Drives the window and the question dialog for tests, polling the window's running state and
 * listening for the dialog's finished signal.
 */
#include "WaitForRun.h"

#include "boxes/UnitDialogCreateThread.h"
#include "window/UnitMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace scrivane;

namespace {

constexpr int kTimeoutMs = 60000;

} // namespace

bool WaitForRunEnd(TForm1& form) {
    // An idle window passes at once: the condition is tested before the loop turns.
    return QTest::qWaitFor([&form] { return !form.Running(); }, kTimeoutMs);
}

bool ConvertAndWait(TForm1& form) {
    form.BtnOptimizeClick();
    return WaitForRunEnd(form);
}

int AskAndWait(TDialogCreateThread& dialog, const TReplaceTexts& texts) {
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.Ask(texts);
    if (!finished.wait(kTimeoutMs)) {
        return -1;
    }
    return finished.constFirst().constFirst().toInt();
}
