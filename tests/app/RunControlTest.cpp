// Steering a run from the window: Esc gives no answer, one answer can stand for all remaining
// questions of its kind, and a run can be stopped from the window or from the question, leaving
// the previous result in place.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ResultFreshness.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "tabs/ReportModel.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace scrivane;

namespace {

// Three thread labels with a mission start among them.
const char* const kThreadsAndMission = "004F: create_thread @FIRST\n"
                                       "0417: start_mission 3\n"
                                       "004F: create_thread @SECOND\n"
                                       "0001: wait 0\n"
                                       "004F: create_thread @THIRD";

// Put into the result editor before each test, so a test can tell whether a run has replaced the
// text there.
const QString kPreviousResult = QStringLiteral("{ the previous run's result }");

// Uses the numbers of the test rows: 1 replaces, 2 leaves as is, and any other value, 3 in the
// rows, deletes.
QRadioButton* Option(TDialogCreateThread& dialog, int choice) {
    return choice == 1 ? dialog.RdReplace : choice == 2 ? dialog.RdNone : dialog.RdDelete;
}

QString LastReportMessage(TForm1& form) {
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    return model.Row(model.rowCount() - 1).message;
}

QString LargeSource() {
    QString source;
    for (int line = 0; line < 400000; ++line) {
        source += QStringLiteral("0004: $G%1 = %2\n").arg(line % 5000).arg(line);
    }
    return source;
}

} // namespace

class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
        windows_ = std::make_unique<TApplicationWindows>(CreateApplicationWindows());
        ResultEditor(*windows_->Form1)->SetPlainText(kPreviousResult);
    }

    void cleanup() { windows_.reset(); }

    // Answering the first thread question for all gives the result that answering each
    // question the same way, with its own proposed name, gives; the mission start is still
    // asked.
    void OneAnswerForAllThreadQuestions_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("Заменить") << 1;
        QTest::newRow("Оставить как есть") << 2;
        QTest::newRow("Удалить") << 3;
    }

    void OneAnswerForAllThreadQuestions() {
        QFETCH(int, choice);
        // The source asks four questions, three for threads and one for the mission start.
        // Answered for all, the first thread question covers the other two, which leaves two
        // questions. A different count comes back as a text in place of the result.
        const QString eachAnswered = ConvertAnswering(choice, false, 4);
        const QString answeredForAll = ConvertAnswering(choice, true, 2);
        QCOMPARE(answeredForAll, eachAnswered);
        // Two equal texts would prove nothing if neither run had replaced the one set in init.
        QVERIFY(answeredForAll != kPreviousResult);
    }

    void StopFromTheQuestion_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Остановить") << false;
        QTest::newRow("Esc") << true;
    }

    void StopFromTheQuestion() {
        QFETCH(bool, byEsc);
        TForm1& form = *windows_->Form1;
        TDialogCreateThread& dialog = *windows_->DialogCreateThread;
        SourceEditor(form)->SetPlainText(kThreadsAndMission);
        ModalAnswerer answerer([&](QWidget*) {
            if (byEsc) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.BtnStop->click();
            }
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(answerer.Answered(), 1);
        ExpectStopped(form);
    }

    // The window's stop button, and closing the window, end a long run at once.
    void StopFromTheWindow_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Остановить") << false;
        QTest::newRow("closing the window") << true;
    }

    void StopFromTheWindow() {
        QFETCH(bool, byClosing);
        TForm1& form = *windows_->Form1;
        form.show();
        SourceEditor(form)->SetPlainText(LargeSource());
        bool disabledWhileRunning = false;
        QTimer::singleShot(0, &form, [&] {
            disabledWhileRunning = !Find<QPushButton>(form, "BtnOptimize")->isEnabled();
            if (byClosing) {
                form.close();
            } else {
                Find<QPushButton>(form, "BtnStop")->click();
            }
        });
        QVERIFY(ConvertAndWait(form));
        QVERIFY(disabledWhileRunning);
        ExpectStopped(form);
        QCOMPARE(form.isVisible(), !byClosing);
        QVERIFY2(Find<QLabel>(form, "StatusLine")
                     ->text()
                     .startsWith(QStringLiteral("Преобразование остановлено через")),
                 qPrintable(Find<QLabel>(form, "StatusLine")->text()));
    }

    // The click starts the run and returns; a second click before the run's end starts
    // nothing, and the end is announced once.
    void ClickReturnsAndASecondClickIsIgnored() {
        TForm1& form = *windows_->Form1;
        SourceEditor(form)->SetPlainText(LargeSource());
        QSignalSpy ended(&form, &TForm1::RunEnded);
        form.BtnOptimizeClick();
        QVERIFY(form.Running());
        QVERIFY(SourceEditor(form)->isReadOnly());
        form.BtnOptimizeClick();
        QVERIFY(WaitForRunEnd(form));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!QTest::qWaitFor([&ended] { return ended.count() > 1; }, 200));
        QVERIFY(ResultEditor(form)->text().startsWith(QStringLiteral("{$CLEO}")));
        QVERIFY(!SourceEditor(form)->isReadOnly());
    }

    // Closing the window while a question is open withdraws it, stops the run and then closes.
    void CloseWhileAsked() {
        TForm1& form = *windows_->Form1;
        TDialogCreateThread& dialog = *windows_->DialogCreateThread;
        form.show();
        SourceEditor(form)->SetPlainText(kThreadsAndMission);
        ModalAnswerer answerer([&](QWidget*) { form.close(); });
        form.BtnOptimizeClick();
        QVERIFY(WaitForRunEnd(form));
        QCOMPARE(answerer.Answered(), 1);
        QVERIFY(!dialog.isVisible());
        ExpectStopped(form);
        QVERIFY(!form.isVisible());
    }

    // A run that fails leaves the previous result, and its out-of-date banner, as they were; the
    // error box and the report say that it failed.
    void FailedRunKeepsTheResult() {
        TForm1& form = *windows_->Form1;
        SourceEditor(form)->SetPlainText(QStringLiteral("0001: wait 0 ms"));
        QVERIFY(ConvertAndWait(form));
        const QString result = ResultEditor(form)->text();
        QVERIFY(result.startsWith(QStringLiteral("{$CLEO}")));
        SourceEditor(form)->SetPlainText(
            QStringLiteral("var\n$OK: array 65502\n$NO: array 33\nend"));
        QCOMPARE(Find<TResultFreshness>(form, "Freshness")->Current(),
                 TResultFreshness::State::OutOfDate);
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* box) { boxes.push_back(CloseMessageBox(box)); });
        QVERIFY(ConvertAndWait(form));
        QTRY_COMPARE(boxes.size(), std::size_t{1});
        QVERIFY2(boxes[0].text.contains(QStringLiteral("$NO")), qPrintable(boxes[0].text));
        QCOMPARE(ResultEditor(form)->text(), result);
        QCOMPARE(Find<TResultFreshness>(form, "Freshness")->Current(),
                 TResultFreshness::State::OutOfDate);
        QVERIFY2(LastReportMessage(form).startsWith(QStringLiteral("Преобразование прервано")),
                 qPrintable(LastReportMessage(form)));
    }

    // Answering never changes the source: the asked line is highlighted, not selected, and once
    // the question has closed the keyboard is back where it was when the run started. Enters
    // pressed on after each answer, as through a row of questions, find no selection to replace
    // and type no line end into the source; after a click on "Преобразовать" they reach the
    // button, which takes no Enter.
    void EntersAfterAnswersLeaveTheSource_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("starter");
        for (const char* answer : {"replace", "keep", "delete", "replace for all", "stop"}) {
            for (const char* starter : {"source", "result", "button"}) {
                QTest::addRow("%s, started from the %s", answer, starter) << answer << starter;
            }
        }
    }

    void EntersAfterAnswersLeaveTheSource() {
        QFETCH(QString, answer);
        QFETCH(QString, starter);
        TForm1& form = *windows_->Form1;
        form.resize(900, 600);
        form.show();
        form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        TCodeEditor& source = *SourceEditor(form);
        source.SetPlainText(kThreadsAndMission);
        source.setCursorPosition(3, 2);
        auto& convert = *Find<QPushButton>(form, "BtnOptimize");
        TCodeEditor& result = *ResultEditor(form);
        QWidget& start = starter == "source"   ? static_cast<QWidget&>(source)
                         : starter == "result" ? static_cast<QWidget&>(result)
                                               : convert;
        start.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &start);
        TDialogCreateThread& dialog = *windows_->DialogCreateThread;
        const int choice = answer == "keep" ? 2 : answer == "delete" ? 3 : 1;
        int asked = 0;
        bool highlighted = true;
        bool selected = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal != &dialog) {
                CloseMessageBox(modal);
                return;
            }
            ++asked;
            highlighted = highlighted && source.AskedLine() >= 0;
            selected = selected || source.hasSelectedText();
            if (answer == "stop") {
                dialog.BtnStop->click();
            } else {
                if (dialog.RdDelete->isVisible()) {
                    Option(dialog, choice)->click();
                    dialog.ChApplyToAll->setChecked(answer.endsWith("for all"));
                }
                dialog.Button1->click();
            }
            // To whatever has the keyboard a moment after the question has gone. Without a
            // window manager nothing activates a window again: the keys go to the focus of the
            // window a person would see in front.
            QTimer::singleShot(20, [&form] {
                for (int press = 0; press < 3; ++press) {
                    QWidget* front = QApplication::activeModalWidget();
                    QWidget* window = front != nullptr ? front : &form;
                    QWidget* focused = QApplication::focusWidget();
                    QTest::keyClick(focused != nullptr                 ? focused
                                    : window->focusWidget() != nullptr ? window->focusWidget()
                                                                       : window,
                                    Qt::Key_Return);
                }
            });
        });
        if (&start == &convert) {
            QTest::mouseClick(&convert, Qt::LeftButton);
        } else {
            QTest::keyClick(&start, Qt::Key_F9);
        }
        QVERIFY(WaitForRunEnd(form));
        QTest::qWait(200);
        QVERIFY(asked > 0);
        QVERIFY(highlighted);
        QVERIFY(!selected);
        QCOMPARE(source.AskedLine(), -1);
        QCOMPARE(form.focusWidget(), &start);
        QVERIFY(!source.hasSelectedText());
        // The Enters a moment after an answer are taken for more answers, also in the source.
        QCOMPARE(source.text(), QString(kThreadsAndMission));
        QVERIFY(!source.isModified());
        QVERIFY(!result.isModified());
    }

    // After each run the status line says how it ended.
    void StatusLineSaysHowTheRunEnded_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("status");
        QTest::newRow("finished, nothing found")
            << "0001: wait 0 ms"
            << "^Преобразовано за \\d+,\\d+ с: предупреждений — 0, важных "
               "сообщений — 0$";
        QTest::newRow("finished, a mission inside a mission")
            << "00D8: mission_cleanup\n0417: start_mission 1"
            << "^Преобразовано за \\d+,\\d+ с: предупреждений — 1, важных сообщений — 0$";
        QTest::newRow("finished after questions")
            << kThreadsAndMission
            << "^Преобразовано за \\d+,\\d+ с \\(вопросы — \\d+,\\d+ с\\): предупреждений — "
               "\\d+, важных сообщений — \\d+$";
        QTest::newRow("failed") << "var\n$OK: array 65502\n$NO: array 33\nend"
                                << "^Преобразование прервано ошибкой через \\d+,\\d+ с: "
                                   "Переменная \\$NO выходит за пределы 65536 слотов$";
        QTest::newRow("not started")
            << QString::fromUtf8("0001: wait 0\n// 漢") << "^Преобразование не начато: .*«漢».*";
    }

    void StatusLineSaysHowTheRunEnded() {
        QFETCH(QString, source);
        QFETCH(QString, status);
        TForm1& form = *windows_->Form1;
        SourceEditor(form)->SetPlainText(source);
        ModalAnswerer answerer([](QWidget* modal) {
            if (auto* dialog = qobject_cast<TDialogCreateThread*>(modal)) {
                dialog->Button1->click();
            } else {
                CloseMessageBox(modal);
            }
        });
        QVERIFY(ConvertAndWait(form));
        const QString shown = Find<QLabel>(form, "StatusLine")->text();
        QVERIFY2(QRegularExpression(status).match(shown).hasMatch(), qPrintable(shown));
    }

    // The last run's line speaks of its source: another source opened clears it.
    void OpeningAnotherSourceClearsTheStatusLine() {
        TForm1& form = *windows_->Form1;
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        QVERIFY(ConvertAndWait(form));
        const QLabel& line = *Find<QLabel>(form, "StatusLine");
        QVERIFY(!line.text().isEmpty());
        QFile file(QDir::current().filePath("other.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0001: wait 5 ms");
        file.close();
        form.OpenSourceFile(file.fileName());
        QCOMPARE(SourceEditor(form)->text(), QStringLiteral("0001: wait 5 ms"));
        QCOMPARE(line.text(), QString());
    }

private:
    QString ConvertAnswering(int choice, bool forAll, int expectedQuestions) {
        TForm1& form = *windows_->Form1;
        TDialogCreateThread& dialog = *windows_->DialogCreateThread;
        SourceEditor(form)->SetPlainText(kThreadsAndMission);
        ModalAnswerer answerer([&](QWidget*) {
            if (dialog.RdDelete->isVisible()) {
                Option(dialog, choice)->click();
                dialog.ChApplyToAll->setChecked(forAll);
            }
            dialog.Button1->click();
        });
        // QCOMPARE cannot return a value from here: the count is checked through the text.
        if (!ConvertAndWait(form)) {
            return QStringLiteral("the run did not end");
        }
        return answerer.Answered() == expectedQuestions
                   ? ResultEditor(form)->text()
                   : QStringLiteral("%1 questions").arg(answerer.Answered());
    }

    static void ExpectStopped(TForm1& form) {
        QVERIFY(!form.Running());
        QCOMPARE(ResultEditor(form)->text(), kPreviousResult);
        QVERIFY2(LastReportMessage(form).contains(QStringLiteral("остановлено")),
                 qPrintable(LastReportMessage(form)));
        QVERIFY(Find<QPushButton>(form, "BtnOptimize")->isEnabled());
        QVERIFY(!Find<QPushButton>(form, "BtnStop")->isEnabled());
    }

    // Declared before the windows, so that on destruction the folder is removed after them.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TApplicationWindows> windows_;
};

QTEST_MAIN(RunControlTest)
#include "RunControlTest.moc"
