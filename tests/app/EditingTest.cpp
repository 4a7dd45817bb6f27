// Working in the window: hand-made edits are offered for saving before they would be lost, the
// result says when its source changed after the run, and the keys that find, go to a line, open,
// save and convert, with Alt chords left to the window.
#include "ExampleFolder.h"
#include "FakeBuilderLink.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ResultFreshness.h"
#include "editor/CodeEditor.h"
#include "editor/FindBar.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "tabs/ReportFilter.h"
#include "tabs/ReportModel.h"
#include "tabs/ReportTab.h"
#include "window/UnitMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>

using namespace scrivane;

namespace {

using State = TResultFreshness::State;

// A relative name lands in the current folder, the one init() has entered. An existing file is
// overwritten, and the file is closed on return, so it can be read at once.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives "(missing)" and not an empty array, so a test can tell a file
// that was not written from an empty one.
QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString FullPath(const QString& name) {
    return QDir::current().filePath(name);
}

// A file dialog's answer: the file's full path, or empty to cancel.
QString PathOf(const QString& name) {
    // An empty name has to stay empty: FullPath would turn it into the path of the folder itself,
    // which is no longer a cancelled dialog.
    return name.isEmpty() ? QString() : FullPath(name);
}

// What the modal windows of one step met and how they are answered.
struct Answers {
    QString question;  // the caption clicked in the save question
    QString saveAs;    // the name chosen in the save dialog; empty cancels it
    QString openName;  // the name chosen in the open dialog
    QStringList asked; // the questions' texts
    int threadDialogs = 0;
};

// Answers one modal window by its kind. The save and open dialogs are both QFileDialogs, so their
// object names tell them apart. A thread question gets OK with whatever option it has selected,
// and a window of another kind is left unanswered.
void Answer(Answers& answers, QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The text is taken before the click, as the click closes the box.
        answers.asked << box->text();
        ClickButton(box, answers.question);
    } else if (modal->objectName() == "SaveDialog1") {
        ChooseFile(qobject_cast<QFileDialog*>(modal), PathOf(answers.saveAs));
    } else if (modal->objectName() == "OpenDialog1") {
        ChooseFile(qobject_cast<QFileDialog*>(modal), PathOf(answers.openName));
    } else if (auto* dialog = qobject_cast<TDialogCreateThread*>(modal)) {
        ++answers.threadDialogs;
        dialog->Button1->click();
    }
}

// The window's keys work while it is the active window, as it is again once a dialog closes.
void Activate(QWidget& window) {
    window.activateWindow();
    // The window system grants activation later, through events, so the macro waits for it. On
    // failure it returns from this helper alone; the calling test is marked as failed but goes on.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// Gives the caller a window set of its own, shown and active, because focus and shortcuts need an
// active window. The fixed size keeps the number of visible rows steady for the scrolling tests.
// The windows live as long as the returned value.
TApplicationWindows StartWindow() {
    TApplicationWindows windows = CreateApplicationWindows();
    windows.Form1->resize(900, 600);
    windows.Form1->show();
    Activate(*windows.Form1);
    return windows;
}

// The selection as (first line, first index, last line, last index).
QList<int> Selection(const TCodeEditor& editor) {
    QList<int> bounds(4);
    // With nothing selected QScintilla sets the four values to -1, so "no selection" compares as
    // (-1, -1, -1, -1).
    editor.getSelection(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
    return bounds;
}

int FirstVisibleLine(const TCodeEditor& editor) {
    // Scintilla counts displayed lines here. They equal document lines, counted from 0, as long as
    // nothing is wrapped or folded.
    return static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE));
}

// The first line shown when a line (0-based) sits in the middle of the view.
int CentredFirstLine(const TCodeEditor& editor, int line) {
    const auto rows = static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    return std::max(0, line - rows / 2);
}

// Line n contains the number n, so a selected line shows by its text which one it is. Joining adds
// no final line break, so NumberedLines(400) has exactly 400 lines.
QString NumberedLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines << QStringLiteral("0001: wait %1 ms").arg(line);
    }
    return lines.join('\n');
}

// Runs the conversion to its end, accepting thread questions on the way, and requires a result.
// The answerer exists only within this call, so a caller can install its own afterwards.
void Convert(TForm1& form) {
    Answers answers;
    ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
    QVERIFY(ConvertAndWait(form));
    QVERIFY(!ResultEditor(form)->text().isEmpty());
}

} // namespace

// Tests build a fresh window with StartWindow, act through keys or the form's own handlers, and
// let a ModalAnswerer feed the dialogs from an Answers value, which also records the questions
// met. Files are named relative to the folder that init() enters.
class EditingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a "saved.txt" from one
    // row cannot be mistaken for the next row's. The new folder is entered before the assignment
    // destroys the previous one.
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
    }

    // An edited source, then closing the window, "Открыть...", a drop or a builder tab chosen in
    // "Копировать из:", answered each way.
    void EditedSourceAsksBeforeItIsLost_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("goesOn");
        // Four triggers with four answers give 16 rows.
        for (const char* trigger : {"close", "open", "drop", "builder tab"}) {
            const QByteArray name(trigger);
            QTest::newRow(name + ", save") << trigger << "Сохранить"
                                           << "saved.txt" << true;
            // Choosing to save and then cancelling the file dialog saves nothing, so it must hold
            // the action back just like "Отмена".
            QTest::newRow(name + ", save cancelled") << trigger << "Сохранить"
                                                     << "" << false;
            QTest::newRow(name + ", discard") << trigger << "Не сохранять"
                                              << "" << true;
            QTest::newRow(name + ", cancel") << trigger << "Отмена"
                                             << "" << false;
        }
    }
    void EditedSourceAsksBeforeItIsLost() {
        QFETCH(QString, trigger);
        QFETCH(QString, question);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        WriteFile("old.txt", "old");
        WriteFile("new.txt", "new");
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        LoadFileInto(*SourceEditor(form), "old.txt");
        SourceEditor(form)->setFocus();
        // Typed with the cursor at the start, so the text becomes "edited old". Real key presses
        // make it a hand-made edit, which loading the file is not.
        QTest::keyClicks(SourceEditor(form), "edited ");
        // The order is question, saveAs, openName, asked, threadDialogs. An empty saveAs cancels
        // the save dialog.
        Answers answers{question, saveAs, "new.txt", {}, 0};
        ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
        // Each trigger reports whether its action went through: close() returns false when the
        // window refuses to close, and the other three look for the new text in the source editor.
        const std::map<QString, std::function<bool()>> triggers = {
            {"close", [&form] { return form.close(); }},
            {"open",
             [&form] {
                 form.Button2Click();
                 return SourceEditor(form)->text() == "new";
             }},
            {"drop",
             [&form] {
                 form.SynEdit1DropFiles({FullPath("new.txt")});
                 return SourceEditor(form)->text() == "new";
             }},
            {"builder tab",
             [&form] {
                 // The fake link is filled before it is handed over, as the form owns it
                 // afterwards.
                 auto link = std::make_unique<FakeBuilderLink>();
                 link->tabs.tabNames = QStringList{"new.txt"};
                 link->tab.tabText = "new";
                 form.SetBuilderLink(std::move(link));
                 QMenu& menu = *Find<QMenu>(form, "DropdownMenu");
                 // Emitted by hand to have the menu list the builder's tabs without popping up;
                 // the first entry is then "new.txt".
                 emit menu.aboutToShow();
                 menu.actions().front()->trigger();
                 return SourceEditor(form)->text() == "new";
             }},
        };
        QCOMPARE(triggers.at(trigger)(), goesOn);
        // One question exactly, whether the action goes on or not: asking twice would be as wrong
        // as not asking.
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked[0].startsWith("Исходный код изменён"), qPrintable(answers.asked[0]));
        // A file appears only in the rows that chose a name, and it holds the edited text, not the
        // text about to replace it.
        QCOMPARE(ReadFile("saved.txt"), saveAs.isEmpty() ? "(missing)" : "edited old");
        // Saving went to the chosen name, so the file the source was loaded from keeps its
        // contents in every row.
        QCOMPARE(ReadFile("old.txt"), QByteArray("old"));
        // A refused action must lose nothing: the text, the modified mark that makes the next
        // attempt ask again, and the window itself.
        if (!goesOn) {
            QCOMPARE(SourceEditor(form)->text(), QString("edited old"));
            QVERIFY(SourceEditor(form)->isModified());
            QVERIFY(form.isVisible());
        }
    }

    // Only hand-made edits are asked about: not an untouched editor, a file just opened or saved,
    // nor a run's result; the result editor's own edits are.
    void OnlyHandMadeEditsAreAskedAbout() {
        // setUp brings a fresh window into the state to be closed; an empty asked means that
        // closing must succeed without a question.
        struct Case {
            const char* name;
            std::function<void(TForm1&)> setUp;
            QString asked;
        };
        // Text set by SetPlainText and the result written by the run both count as not edited by
        // hand, so closing after this asks nothing.
        const auto run = [](TForm1& form) {
            SourceEditor(form)->SetPlainText("0001: wait 0 ms");
            Convert(form);
        };
        const std::vector<Case> cases = {
            {"never edited", [](TForm1&) {}, {}},
            {"file opened", [](TForm1& form) { LoadFileInto(*SourceEditor(form), "old.txt"); }, {}},
            {"after a run", run, {}},
            {"edited, then saved",
             [](TForm1& form) {
                 // Unlike SetPlainText, insert() marks the text as modified, so without the save
                 // that follows this case would be asked about.
                 SourceEditor(form)->insert("x");
                 Answers answers{{}, "saved.txt", {}, {}, 0};
                 // This answerer ends with the setup, before the loop creates the one that watches
                 // the closing.
                 ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
                 form.Button3Click();
                 QCOMPARE(ReadFile("saved.txt"), QByteArray("x"));
             },
             {}},
            {"result edited by hand",
             [run](TForm1& form) {
                 run(form);
                 ResultEditor(form)->insert("x");
             },
             "Результат изменён вручную и не сохранён. Сохранить его?"},
        };
        WriteFile("old.txt", "old");
        for (const Case& c : cases) {
            // A new window for each case, so that no text or modified mark passes from one to the
            // next.
            const auto windows = StartWindow();
            TForm1& form = *windows.Form1;
            c.setUp(form);
            // "Отмена" makes an unexpected question visible twice: close() returns false and the
            // text turns up in the list.
            Answers answers{"Отмена", {}, {}, {}, 0};
            ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
            QCOMPARE(form.close(), c.asked.isEmpty());
            // Comparing the whole list also proves that the edited result causes one question,
            // with none about the source beside it.
            QCOMPARE(answers.asked, c.asked.isEmpty() ? QStringList() : QStringList(c.asked));
        }
    }

    void ResultShowsWhenItsSourceChanged() {
        WriteFile("other.txt", "0001: wait 5 ms");
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        const QLabel& banner = *Find<QLabel>(form, "ResultOutdated");
        // Checks the state and the banner together: the banner shows for OutOfDate and is hidden
        // both before a run and after a fresh one. isHidden() tells whether the label itself was
        // hidden, whatever its parents do.
        auto check = [&form, &banner](State state) {
            QCOMPARE(Find<TResultFreshness>(form, "Freshness")->Current(), state);
            QCOMPARE(!banner.isHidden(), state == State::OutOfDate);
        };
        Answers answers{"Не сохранять", {}, "other.txt", {}, 0};
        ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
        check(State::NoRun);
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        QVERIFY(ConvertAndWait(form));
        check(State::Current);
        const QString result = ResultEditor(form)->text();
        SourceEditor(form)->setFocus();
        // With the cursor at the start this removes the first 0, so "0001: wait 0 ms" becomes
        // "001: wait 0 ms". One changed character is enough to outdate the result.
        QTest::keyClick(SourceEditor(form), Qt::Key_Delete);
        check(State::OutOfDate);
        QCOMPARE(banner.text(),
                 QString("Результат устарел: исходный код изменён после преобразования"));
        // An outdated result is kept as it was; only the banner tells of the change.
        QCOMPARE(ResultEditor(form)->text(), result);
        // Puts the deleted 0 back, so the second run gets a valid line again.
        QTest::keyClick(SourceEditor(form), Qt::Key_0);
        QVERIFY(ConvertAndWait(form));
        check(State::Current);
        // Replacing the whole source by a drop outdates the result just as typing does. The source
        // still counts as edited, so the drop asks first and the answer discards the edits.
        form.SynEdit1DropFiles({FullPath("other.txt")});
        check(State::OutOfDate);
        QVERIFY(ConvertAndWait(form));
        check(State::Current);
        // A file opened into the result editor is no run's result.
        form.Button1Click();
        QCOMPARE(ResultEditor(form)->text(), QString("0001: wait 5 ms"));
        check(State::NoRun);
        // Neither the runs nor opening a file over an unedited result may add a question.
        QCOMPARE(answers.asked.size(), 1); // the drop over the edited source
    }

    // Ctrl+F, typing, Enter, F3 and Shift+F3 through the window's keys, then Esc; case blind,
    // wrapping at the ends.
    void FindsThroughTheKeys() {
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        TFindBar& bar = *Find<TFindBar>(form, "FindBar1");
        TCodeEditor& editor = *ResultEditor(form);
        editor.SetPlainText("alpha\nbeta\nAlpha beta\nalphabet");
        editor.setFocus();
        QTest::keyClick(&editor, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar.isVisible());
        QCOMPARE(QApplication::focusWidget(), bar.EdFind);
        struct Step {
            std::function<void()> press;
            QList<int> selected;
        };
        // The keys go to the search box throughout, while the selection moves in the editor; the
        // user can keep typing between the jumps.
        QWidget* box = bar.EdFind;
        const std::vector<Step> steps = {
            {[box] { QTest::keyClicks(box, "alph"); }, {0, 0, 0, 4}},
            {[box] { QTest::keyClicks(box, "a"); }, {0, 0, 0, 5}},
            {[box] { QTest::keyClick(box, Qt::Key_Return); }, {2, 0, 2, 5}},
            {[box] { QTest::keyClick(box, Qt::Key_F3); }, {3, 0, 3, 5}},
            {[box] { QTest::keyClick(box, Qt::Key_F3); }, {0, 0, 0, 5}},
            {[box] { QTest::keyClick(box, Qt::Key_F3, Qt::ShiftModifier); }, {3, 0, 3, 5}},
            {[box] { QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier); }, {2, 0, 2, 5}},
        };
        for (std::size_t step = 0; step < steps.size(); ++step) {
            steps[step].press();
            // The step number goes into the message because a failure would report the same source
            // line for any step.
            QVERIFY2(Selection(editor) == steps[step].selected, qPrintable(QString::number(step)));
        }
        QVERIFY(bar.LblNotFound->isHidden());
        QTest::keyClick(bar.EdFind, Qt::Key_Escape);
        QVERIFY(bar.isHidden());
        // Esc gives the focus back to the editor that was searched, which the F3 below relies on.
        QCOMPARE(QApplication::focusWidget(), &editor);
        // F3 with the bar closed goes on with the same text, in the focused editor.
        QTest::keyClick(&editor, Qt::Key_F3);
        QCOMPARE(Selection(editor), QList<int>({3, 0, 3, 5}));
        QVERIFY(bar.isHidden());
        // A text that does not occur leaves the selection and says so.
        bar.EdFind->setText("gamma");
        // Find() returns false when nothing matches. The old selection must stay, so that a
        // mistyped text does not lose the user's place.
        QVERIFY(!bar.Find(editor, true));
        QCOMPARE(Selection(editor), QList<int>({3, 0, 3, 5}));
        QVERIFY(!bar.LblNotFound->isHidden());
        // Ctrl+F with no editor focused finds in the source.
        Find<QPushButton>(form, "BtnOptimize")->setFocus();
        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        // The bar last worked on the result editor; with a button focused it must switch to the
        // source and not stay where it was.
        QCOMPARE(bar.Editor(), SourceEditor(form));
    }

    // Case blind beyond ASCII too: Cyrillic letters match in either case.
    void FindsCyrillicInEitherCase_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("found");
        QTest::newRow("capitals for small letters") << "ЖУК"
                                                    << "жук";
        QTest::newRow("small letters for capitals") << "ёжик в"
                                                    << "ЁЖИК В";
        QTest::newRow("mixed with Latin") << "2/'В8"
                                          << "2/'в8";
    }
    void FindsCyrillicInEitherCase() {
        QFETCH(QString, wanted);
        QFETCH(QString, found);
        const auto windows = StartWindow();
        TFindBar& bar = *Find<TFindBar>(*windows.Form1, "FindBar1");
        TCodeEditor& editor = *SourceEditor(*windows.Form1);
        // The wanted text stands on the second line after some Latin text, so the match has to be
        // located and not just taken from the start.
        editor.SetPlainText("alpha\nbeta " + found + " end");
        bar.Open(editor);
        bar.EdFind->setText(wanted);
        QVERIFY(bar.Find(editor, true));
        // Compared with the document's spelling, not the typed one: searching "ЖУК" must select
        // "жук". Wrong bounds would fail here as well as a missed match.
        QCOMPARE(editor.selectedText(), found);
        QVERIFY(bar.LblNotFound->isHidden());
    }

    void GoesToALine_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("line chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void GoesToALine() {
        QFETCH(bool, accept);
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        TCodeEditor& editor = *SourceEditor(form);
        editor.SetPlainText(NumberedLines(400));
        editor.setFocus();
        QList<int> range;
        // Runs while the line dialog is open. It notes the offered value and limits first, because
        // setIntValue() changes the value.
        ModalAnswerer answerer([&range, accept](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog != nullptr);
            range = {dialog->intValue(), dialog->intMinimum(), dialog->intMaximum()};
            // Set in both rows, so the cancelled one shows that a number already entered has no
            // effect.
            dialog->setIntValue(300);
            accept ? dialog->accept() : dialog->reject();
        });
        QTest::keyClick(&editor, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(range, QList<int>({1, 1, 400}));
        const QString text = NumberedLines(300).section('\n', -1);
        QCOMPARE(Selection(editor), accept
                                        ? QList<int>({299, 0, 299, static_cast<int>(text.size())})
                                        : QList<int>({-1, -1, -1, -1}));
        // After a choice the line is centred; after cancelling the view has not scrolled from the
        // top.
        QCOMPARE(FirstVisibleLine(editor), accept ? CentredFirstLine(editor, 299) : 0);
    }

    // Enter on a report row with a line selects that source line in the middle of the view.
    void ReportRowShowsItsLineInTheMiddle() {
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        const int line = 250;
        // 249 lines come before, so the start_timer_at line is number 250. The 200 lines after it
        // leave enough text below for the view to centre it.
        SourceEditor(form)->SetPlainText(NumberedLines(line - 1) +
                                         "\n014E: start_timer_at $T count_in_direction 1\n" +
                                         NumberedLines(200));
        Convert(form);
        // The report's tab has to be the current one, or its list is hidden and cannot take the
        // focus.
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabLog);
        QTreeView& view = *Find<QTreeView>(form, "ListViewLog");
        const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
        int row = 0;
        // Report lines count from 1, so the row is found by 250, while the editor's selection is
        // checked against 249 below.
        while (row < model.rowCount() && model.Row(row).line != line) {
            ++row;
        }
        QVERIFY(row < model.rowCount());
        view.setFocus();
        // The view shows the filter's model, not the report model, so the index has to be
        // translated before the view can use it.
        view.setCurrentIndex(
            Find<TReportFilter>(form, "ReportFilter")->mapFromSource(model.index(row, 0)));
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), TForm1::kTabOptimize);
        TCodeEditor& editor = *SourceEditor(form);
        QCOMPARE(editor.selectedText(), QString("014E: start_timer_at $T count_in_direction 1"));
        QCOMPARE(Selection(editor).first(), line - 1);
        QCOMPARE(FirstVisibleLine(editor), CentredFirstLine(editor, line - 1));
        // Makes sure that the view really scrolled: 249 - rows / 2 stays above 200 for any view of
        // fewer than 98 rows.
        QVERIFY(FirstVisibleLine(editor) > 200);
    }

    // A chord without a command types nothing; a zoom key zooms instead of typing.
    void ChordsTypeNothing_data() {
        QTest::addColumn<char>("key");
        // Stored as a plain int, which a test column takes without further registration, and
        // turned back into Qt::KeyboardModifiers where the key is pressed.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Alt+P") << 'p' << int(Qt::AltModifier) << "";
        QTest::newRow("Alt+Shift+P") << 'P' << int(Qt::AltModifier | Qt::ShiftModifier) << "";
        // A char cannot hold a Cyrillic letter, so '\0' marks the row for which the test builds
        // the key event itself.
        QTest::newRow("Alt+Cyrillic") << '\0' << int(Qt::AltModifier) << "";
        QTest::newRow("Ctrl+=") << '=' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl++") << '+' << int(Qt::ControlModifier | Qt::ShiftModifier) << "";
        QTest::newRow("Ctrl+-") << '-' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl+0") << '0' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl+1") << '1' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl+.") << '.' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl+;") << ';' << int(Qt::ControlModifier) << "";
        QTest::newRow("Ctrl+Shift+P") << 'P' << int(Qt::ControlModifier | Qt::ShiftModifier) << "";
        // The last three rows are the counter-check: without Ctrl or Alt the same keys must still
        // type, so an editor that swallowed them too would fail.
        QTest::newRow("P") << 'p' << int(Qt::NoModifier) << "p";
        QTest::newRow("Shift+P") << 'P' << int(Qt::ShiftModifier) << "P";
        QTest::newRow("=") << '=' << int(Qt::NoModifier) << "=";
    }
    void ChordsTypeNothing() {
        QFETCH(char, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        const auto windows = StartWindow();
        // Both editors start empty, so the whole text afterwards is what the key typed.
        for (TCodeEditor* editor : {SourceEditor(*windows.Form1), ResultEditor(*windows.Form1)}) {
            editor->setFocus();
            if (key == '\0') {
                // Alt+З on a Russian layout: Qt names the key by its Latin place.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::AltModifier, QString("з"));
                // sendEvent() delivers before it returns, so the event can live on the stack.
                QApplication::sendEvent(editor, &press);
            } else {
                QTest::keyClick(editor, key, Qt::KeyboardModifiers(modifiers));
            }
            QCOMPARE(editor->text(), typed);
        }
    }

    // Ctrl+O, Ctrl+S and Ctrl+Shift+S act on the side that has the focus, the source side when
    // no editor has: Ctrl+S saves to the opened file without a dialog, Ctrl+Shift+S asks.
    void OpenAndSaveOnTheFocusedSide_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("resultSide");
        QTest::newRow("source editor") << "SynEdit1" << false;
        QTest::newRow("result editor") << "SynEdit2" << true;
        // A button belongs to a side too: with the result's save button focused, the keys act on
        // the result editor.
        QTest::newRow("result's save button") << "Button4" << true;
        QTest::newRow("convert button") << "BtnOptimize" << false;
    }
    void OpenAndSaveOnTheFocusedSide() {
        QFETCH(QString, focus);
        QFETCH(bool, resultSide);
        WriteFile("in.txt", "from the file");
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        // Looked up by object name, since the rows name editors as well as buttons.
        form.findChild<QWidget*>(focus)->setFocus();
        Answers answers{{}, "out.txt", "in.txt", {}, 0};
        ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
        // The test's own idea of which side is meant, taken from the row. The other side is
        // checked to stay empty, so opening the file in both editors would fail.
        TCodeEditor& side = resultSide ? *ResultEditor(form) : *SourceEditor(form);
        TCodeEditor& other = resultSide ? *SourceEditor(form) : *ResultEditor(form);
        QCOMPARE(side.text(), QString("from the file"));
        QCOMPARE(other.text(), QString());
        side.insert("edited ");
        // The open dialog took the activation and the focus, so both are restored before the next
        // shortcut.
        Activate(form);
        form.findChild<QWidget*>(focus)->setFocus();
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadFile("in.txt"), QByteArray("edited from the file"));
        QVERIFY(!side.isModified());
        // One dialog so far, the one that opened the file: Ctrl+S wrote back to in.txt without
        // asking.
        QCOMPARE(answerer.Answered(), 1);
        // insert() leaves the cursor where it is, at the start, so the new word comes before
        // "edited ".
        side.insert("again ");
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ReadFile("out.txt"), QByteArray("again edited from the file"));
        // Saving under a new name must not touch the file opened before; it keeps the text of the
        // earlier Ctrl+S.
        QCOMPARE(ReadFile("in.txt"), QByteArray("edited from the file"));
        QVERIFY(!side.isModified());
        // The second dialog is the save dialog of Ctrl+Shift+S.
        QCOMPARE(answerer.Answered(), 2);
    }

    void F9Converts() {
        const auto windows = StartWindow();
        TForm1& form = *windows.Form1;
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        SourceEditor(form)->setFocus();
        Answers answers;
        ModalAnswerer answerer([&answers](QWidget* modal) { Answer(answers, modal); });
        // Sent to the editor, not the form, to show that the editor does not keep F9 for itself
        // while it has the focus.
        QTest::keyClick(SourceEditor(form), Qt::Key_F9);
        // The key only starts the run, so the result is read after waiting for its end.
        QVERIFY(WaitForRunEnd(form));
        QVERIFY(ResultEditor(form)->text().startsWith("{$CLEO}"));
        QCOMPARE(Find<TResultFreshness>(form, "Freshness")->Current(), State::Current);
    }

private:
    // Owns the folder of the running test. It is a member because the folder must outlast init(),
    // and it is replaced by the next init().
    std::unique_ptr<QTemporaryDir> dir_;
};

// Supplies main() with the QApplication that windows and shortcuts need.
QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
