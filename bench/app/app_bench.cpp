// Figures of the desktop window, printed one per line:
//  * open a 300,000-line file into the source editor and paint it coloured;
//  * type into the middle of it (one key press and repaint per step), without and with the
//    line-number gutter, and into the middle of a marked 300,000-line result;
//  * open a 56 MB file, go to its end with Ctrl+End and type into its middle, each key answered
//    with what a desktop input method asks;
//  * convert 100,000 lines through the window, dialog answers and report rows included, with
//    the gauge repainting while phase 1 scans;
//  * convert 3 MB with the first question answered for all;
//  * the longest time without an event-loop turn while 50 MB convert;
//  * for the runs of 100,000 lines and of 50 MB, the peak resident memory from the click to the
//    result shown, and how far it rose above what the process held at the click;
//  * open a 56 MB whole script with its list of entry points, choose its largest thread and its
//    top, each until painted, and go back to the whole file.
// Usage: QT_QPA_PLATFORM=offscreen app_bench  (from any folder)
#include "EngineScript.h"
#include "FindByName.h"
#include "WholeScript.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "editor/CodeEditor.h"
#include "entries/EntryView.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "tabs/ReportModel.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodQueryEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace scrivane;

namespace {

// Presses "Преобразовать" and turns the event loop until the run has ended.
void ConvertAndWait(TForm1& form) {
    form.BtnOptimizeClick();
    while (form.Running()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

double Ms(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A figure of /proc/self/status in MB, such as the resident memory now ("VmRSS") or at its peak
// ("VmHWM"); 0 where the system keeps no such file.
double StatusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

// The peak resident memory of one stretch of the bench: Linux starts counting the peak again
// from what the process holds now when "5" is written to clear_refs.
class PeakMemory {
public:
    PeakMemory() : start_(StatusMb("VmRSS")) { std::ofstream("/proc/self/clear_refs") << "5"; }
    [[nodiscard]] std::string Text() const {
        const double peak = StatusMb("VmHWM");
        char text[96];
        std::snprintf(text, sizeof text, "peak memory %.0f MB, %.0f MB above the start", peak,
                      peak - start_);
        return text;
    }

private:
    double start_;
};

void OpenLargeFile(TForm1& form, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    LoadFileInto(*SourceEditor(form), path);
    SourceEditor(form)->viewport()->repaint();
    const double shown = Ms(clock);
    const long styled = SourceEditor(form)->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    std::printf("open 300000 lines and paint coloured: %.1f ms (%d lines, %ld bytes styled)\n",
                shown, SourceEditor(form)->lines(), styled);
}

void TypeInTheMiddle(TCodeEditor& editor, const char* label) {
    const int middle = editor.lines() / 2;
    editor.setCursorPosition(middle, 0);
    editor.ensureLineVisible(middle);
    editor.viewport()->repaint();
    constexpr int kKeys = 200;
    double worst = 0;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < kKeys; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&editor, i % 20 == 19 ? Qt::Key_Return : Qt::Key_A);
        editor.viewport()->repaint();
        worst = std::max(worst, Ms(clock));
    }
    std::printf("typing in the middle%s: %.3f ms per key on average, %.3f ms at worst\n", label,
                Ms(total) / kKeys, worst);
}

bool WriteScript(const QString& path, std::size_t lines) {
    const std::string script = bench::MakeEngineScript(lines);
    QFile file(path);
    const auto size = static_cast<qint64>(script.size());
    return file.open(QIODevice::WriteOnly) && file.write(script.data(), size) == size;
}

// What a desktop input method (IBus, Fcitx) asks the focused editor after each key; the
// offscreen platform has none, so the bench asks in its place.
void AskAsAnInputMethod(QWidget& editor) {
    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition |
                                 Qt::ImAnchorPosition);
    QCoreApplication::sendEvent(&editor, &query);
}

double PressUntilPainted(TCodeEditor& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&editor, key, modifiers);
    AskAsAnInputMethod(editor);
    editor.viewport()->repaint();
    return Ms(clock);
}

// A fresh 56 MB file: Ctrl+End from its top until the end is painted, the middle line shown,
// then keys typed there, each until painted.
void EditHugeFile(TForm1& form, const QString& path) {
    TCodeEditor& editor = *SourceEditor(form);
    LoadFileInto(editor, path);
    editor.viewport()->repaint();
    const long long megabytes = QFileInfo(path).size() >> 20;
    const double toEnd = PressUntilPainted(editor, Qt::Key_End, Qt::ControlModifier);
    std::printf("Ctrl+End in a fresh %lld MB file until painted: %.1f ms\n", megabytes, toEnd);
    QElapsedTimer clock;
    clock.start();
    editor.ShowLine(editor.lines() / 2);
    editor.viewport()->repaint();
    std::printf("show its middle line until painted: %.1f ms\n", Ms(clock));
    constexpr int kKeys = 50;
    std::vector<double> times;
    times.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i) {
        times.push_back(PressUntilPainted(editor, i % 20 == 19 ? Qt::Key_Return : Qt::Key_A));
    }
    std::sort(times.begin(), times.end());
    std::printf("typing in its middle until painted: %.3f ms per key (median), %.3f ms at worst\n",
                times[kKeys / 2], times.back());
}

void ConvertThroughTheWindow(TForm1& form, TDialogCreateThread& dialog) {
    const std::string script = bench::MakeEngineScript(100000);
    SourceEditor(form)->SetUtf8Text(EditorTextFromRun(script, TextEncoding::Windows1251));
    int questions = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &dialog) {
            ++questions;
            dialog.Button1->click();
        }
    });
    answer.start(1);
    PaintCounter gauge;
    Find<QProgressBar>(form, "Gauge1")->installEventFilter(&gauge);
    const PeakMemory memory;
    QElapsedTimer clock;
    clock.start();
    ConvertAndWait(form);
    const double total = Ms(clock);
    answer.stop();
    std::printf("convert 100000 lines through the window: %.1f ms (%d report rows, %d questions, "
                "%d gauge repaints, %d result lines); %s\n",
                total, Find<TReportModel>(form, "ReportModel")->rowCount(), questions, gauge.paints,
                ResultEditor(form)->lines(), memory.Text().c_str());
}

// Setting the change marks again for the result just delivered, in both editors at once.
void MarkTheChanges(TForm1& form) {
    QElapsedTimer clock;
    clock.start();
    TChangeMarks& marks = *Find<TChangeMarks>(form, "Marks");
    TCodeEditor& result = *ResultEditor(form);
    marks.Show();
    const double marked = Ms(clock);
    int lines = 0;
    for (int line = 0; line < result.lines(); ++line) {
        lines += marks.TipAt(result, line).isEmpty() ? 0 : 1;
    }
    std::printf("change marks for 100000 lines: %.1f ms (%d marked result lines)\n", marked, lines);
}

// Typing into the result of 300,000 lines, its change marks set and its lines linked.
void TypeInAMarkedResult(TForm1& form, TDialogCreateThread& dialog) {
    const std::string script = bench::MakeEngineScript(300000);
    SourceEditor(form)->SetUtf8Text(EditorTextFromRun(script, TextEncoding::Windows1251));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &dialog) {
            dialog.ChApplyToAll->setChecked(true);
            dialog.Button1->click();
        }
    });
    answer.start(1);
    ConvertAndWait(form);
    answer.stop();
    ResultEditor(form)->setFocus();
    TypeInTheMiddle(*ResultEditor(form), " of a marked 300000-line result");
}

// The longest time the event loop goes without a turn while a run converts a file of
// `megabytes`, from the click on "Преобразовать" to the result shown. A timer answers the
// questions; a second run also replaces the first one's result.
void LongestStallDuringRun(TForm1& form, TDialogCreateThread& dialog, int megabytes,
                           const char* label) {
    const std::string script = bench::MakeEngineScript(static_cast<std::size_t>(megabytes) * 41600);
    SourceEditor(form)->SetUtf8Text(EditorTextFromRun(script, TextEncoding::Windows1251));
    QElapsedTimer clock;
    double lastTurn = 0;
    double longest = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const double now = Ms(clock);
        longest = std::max(longest, now - lastTurn);
        lastTurn = now;
        if (QApplication::activeModalWidget() == &dialog) {
            dialog.Button1->click();
        }
    });
    clock.start();
    turns.start(1);
    QApplication::processEvents();
    longest = 0;
    lastTurn = Ms(clock);
    const double begin = lastTurn;
    const PeakMemory memory;
    ConvertAndWait(form);
    const double total = Ms(clock) - begin;
    turns.stop();
    std::printf("convert %zu MB through the window (%s): %.1f ms; longest without an event-loop "
                "turn: %.1f ms; %s\n",
                script.size() >> 20, label, total, longest, memory.Text().c_str());
}

// A run whose first question is answered for all of them, from that answer to the result.
void ApplyToAllFromFirstQuestion(TForm1& form, TDialogCreateThread& dialog, int megabytes) {
    const std::string script = bench::MakeEngineScript(static_cast<std::size_t>(megabytes) * 41600);
    SourceEditor(form)->SetUtf8Text(EditorTextFromRun(script, TextEncoding::Windows1251));
    QElapsedTimer clock;
    int questions = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &dialog) {
            ++questions;
            dialog.ChApplyToAll->setChecked(true);
            clock.start();
            dialog.Button1->click();
        }
    });
    answer.start(1);
    ConvertAndWait(form);
    const double total = Ms(clock);
    answer.stop();
    std::printf("convert %zu MB answering all questions at the first: %.1f ms from the answer to "
                "the result (%d question shown)\n",
                script.size() >> 20, total, questions);
}

// A 56 MB whole script opened as a file, so that its entry points are listed; then the largest
// thread and the top chosen, and the way back, each until the editor is painted.
void ChooseInAHugeWholeScript(TForm1& form, const QString& path) {
    constexpr std::size_t kBytes = std::size_t{56} << 20;
    constexpr std::size_t kTrialLines = 100000;
    const std::size_t trialBytes = bench::MakeWholeScript(kTrialLines).size();
    std::string script = bench::MakeWholeScript(kTrialLines * kBytes / trialBytes);
    const auto size = static_cast<qint64>(script.size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.data(), size) != size) {
        return;
    }
    file.close();
    script = {};
    TCodeEditor& editor = *SourceEditor(form);
    TEntryView& entries = *Find<TEntryView>(form, "Entries");
    QElapsedTimer clock;
    clock.start();
    form.OpenSourceFile(path);
    editor.viewport()->repaint();
    const TSourceOutline& outline = *entries.Current();
    std::printf("open a %lld MB whole script with its %zu entry points until painted: %.1f ms\n",
                static_cast<long long>(size >> 20), outline.Rows().size(), Ms(clock));
    int largest = 1;
    for (std::size_t entry = 1; entry < outline.Rows().size(); ++entry) {
        if (outline.Rows()[entry].kind == EntryKind::Thread &&
            outline.Rows()[entry].lines > outline.Rows()[static_cast<std::size_t>(largest)].lines) {
            largest = static_cast<int>(entry);
        }
    }
    clock.restart();
    const std::size_t textBytes = outline.EditorText(static_cast<std::size_t>(largest)).size();
    std::printf("the editor text of %s alone (%zu bytes): %.1f ms\n",
                qPrintable(outline.Rows()[static_cast<std::size_t>(largest)].label), textBytes,
                Ms(clock));
    for (const int entry : {largest, 0}) {
        clock.restart();
        entries.Choose(entry);
        editor.viewport()->repaint();
        std::printf("choose %s (%d lines) until painted: %.1f ms\n",
                    qPrintable(outline.Rows()[static_cast<std::size_t>(entry)].label),
                    outline.Rows()[static_cast<std::size_t>(entry)].lines, Ms(clock));
    }
    clock.restart();
    entries.ShowWhole();
    editor.viewport()->repaint();
    std::printf("back to the whole file until painted: %.1f ms\n", Ms(clock));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitialiseApplication(application);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    const QString hugePath = dir.filePath(QStringLiteral("huge.txt"));
    if (!WriteScript(path, 300000) ||
        !WriteScript(hugePath, static_cast<std::size_t>(56) * 41600)) {
        return 1;
    }
    // The example's small builder files, so that no run asks whether to convert without them.
    TStartSettings start;
    start.builderFolder = QStringLiteral(SCRIVANE_EXAMPLES_DIR);
    const TApplicationWindows windows = CreateApplicationWindows(std::move(start));
    TForm1& form = *windows.Form1;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    OpenLargeFile(form, path);
    TypeInTheMiddle(*SourceEditor(form), "");
    Find<QCheckBox>(form, "ChNumeration")->click();
    TypeInTheMiddle(*SourceEditor(form), " with line numbers");
    Find<QCheckBox>(form, "ChNumeration")->click();
    EditHugeFile(form, hugePath);
    ConvertThroughTheWindow(form, *windows.DialogCreateThread);
    MarkTheChanges(form);
    ApplyToAllFromFirstQuestion(form, *windows.DialogCreateThread, 3);
    TypeInAMarkedResult(form, *windows.DialogCreateThread);
    LongestStallDuringRun(form, *windows.DialogCreateThread, 50, "first run");
    LongestStallDuringRun(form, *windows.DialogCreateThread, 50, "replacing a result");
    ChooseInAHugeWholeScript(form, dir.filePath(QStringLiteral("whole.txt")));
    return 0;
}
