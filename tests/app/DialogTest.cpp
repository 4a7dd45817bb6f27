// TDialogCreateThread: the option decides the result however the dialog closes, the name field
// follows the option, and the dialog's state carries over from one question to the next,
// also across the questions of a run.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "window/UnitMain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace scrivane;

namespace {

// Texts of a thread question, which offers deletion and does not force an option, so the dialog
// keeps the one chosen before. The context fields are not set here, and a dialog asked with these
// texts shows no context. ThreadQuestion("A") proposes "A.cs".
TReplaceTexts ThreadQuestion(const QString& name) {
    return {.caption = "Заменить? (Создание потока)",
            .explanation = "Строка 1\nтекст",
            .nameLabel = "Имя Cleo-скрипта:",
            .proposedName = name + ".cs",
            .showDelete = true,
            .selectReplace = false};
}

// The opposite flags of a thread question: deletion is hidden and "replace" is selected whatever
// was chosen before. Asked after a thread question, it shows that the dialog applies both flags
// anew.
TReplaceTexts MissionQuestion() {
    return {.caption = "Заменить? (Старт миссии)",
            .explanation = "Строка 2",
            .nameLabel = "Имя Cleo-миссии:",
            .proposedName = "Mission",
            .showDelete = false,
            .selectReplace = true};
}

} // namespace

// Most checks run while the question is open: a ModalAnswerer is created first, its callback
// checks and closes the dialog, and AskAndWait then returns the result. The later tests go through
// a whole application window, where a run opens the dialog itself.
class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void LaidOutAsDesigned() {
        TDialogCreateThread dialog;
        QCOMPARE(dialog.size(), QSize(361, 261));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The tags have the same numbers as the dialog's results: 1 replaces, 2 does nothing, 3
        // deletes. EachWayOfClosing expects these numbers back.
        QCOMPARE(dialog.RdReplace->property("Tag").toInt(), 1);
        QCOMPARE(dialog.RdNone->property("Tag").toInt(), 2);
        QCOMPARE(dialog.RdDelete->property("Tag").toInt(), 3);
        QVERIFY(dialog.RdReplace->isChecked());
        QVERIFY(dialog.EdCleoScriptName->isEnabled());
        QCOMPARE(dialog.Button1->text(), QString("OK"));
        QVERIFY(dialog.Button1->isDefault());
        QCOMPARE(dialog.RdDelete->geometry().topLeft(), QPoint(8, 176));
    }

    // Replace is selected at the start, so the test goes away from it twice and then back;
    // otherwise a field that stays disabled would go unnoticed. The dialog need not be shown, as
    // click() works on a hidden button.
    void OptionsEnableTheNameField() {
        TDialogCreateThread dialog;
        dialog.RdNone->click();
        QVERIFY(!dialog.EdCleoScriptName->isEnabled());
        dialog.RdDelete->click();
        QVERIFY(!dialog.EdCleoScriptName->isEnabled());
        dialog.RdReplace->click();
        QVERIFY(dialog.EdCleoScriptName->isEnabled());
    }

    // OK, Enter and the close box give the selected option; Esc stops the run.
    void EachWayOfClosing_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        // Three options with four ways of closing give 12 rows. In the three ordinary ways the
        // expected result is the option's own number.
        for (int option = 1; option <= 3; ++option) {
            for (const char* way : {"OK", "Enter", "close box"}) {
                QTest::addRow("option %d, %s", option, way) << option << way << option;
            }
            // Esc expects the same value for the three options, so a selected option must not leak
            // into the result.
            QTest::addRow("option %d, Esc", option)
                << option << "Esc" << int{TDialogCreateThread::kStopRun};
        }
    }

    void EachWayOfClosing() {
        QFETCH(int, option);
        QFETCH(QString, way);
        QFETCH(int, result);
        TDialogCreateThread dialog;
        // The callback runs inside AskAndWait, while the locals it captures by reference are still
        // alive.
        ModalAnswerer answerer([&](QWidget*) {
            const std::array<QRadioButton*, 3> options = {dialog.RdReplace, dialog.RdNone,
                                                          dialog.RdDelete};
            // Options count from 1 and the array from 0, so option 3 clicks options[2], RdDelete.
            options[static_cast<std::size_t>(option - 1)]->click();
            // Keys go to the widget with the focus, as a user's would. Options 2 and 3 have just
            // disabled the name field, so the focus is looked up after the click; with none, the
            // dialog itself gets the key.
            QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
            if (way == "close box") {
                dialog.close();
            } else if (way == "Enter") {
                QTest::keyClick(focus, Qt::Key_Return);
            } else if (way == "Esc") {
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                dialog.Button1->click();
            }
        });
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("A")), result);
    }

    // The whole explanation shows, however long its line, and the lines around the asked one
    // with that one marked; the options move down to make room.
    void ShowsTheWholeExplanationAndTheContext() {
        TDialogCreateThread dialog;
        TReplaceTexts texts = ThreadQuestion("A");
        // The repeated part alone is 26 * 8 = 208 characters, far wider than a dialog of 361
        // pixels, so the label has to wrap and grow.
        texts.explanation = "Найден опкод создания простого потока (Строка 12):\n004F: " +
                            QString("create_thread @LONG_LABEL_").repeated(8) +
                            " // комментарий, который не должен пропасть\n Этот опкод не "
                            "работает в Cleo-скриптах.";
        texts.context = QStringList{"0001: wait 0", "004F: create_thread @A", "0002: jump @B"};
        // firstLine is the number of the first context line and askedIndex counts from 0 within
        // the context, so the asked line is 11 + 1 = 12, the one the explanation names.
        texts.firstLine = 11;
        texts.askedIndex = 1;
        QRect explanation;
        QString context;
        // Held by pointer so that it can be destroyed before the second question. Its callback
        // expects a visible context, which that question does not have.
        auto answerer = std::make_unique<ModalAnswerer>([&](QWidget*) {
            explanation = dialog.StaticText1->geometry();
            context = dialog.SourceContext->toPlainText();
            // isVisible() is true only while the dialog is on the screen, so the layout is checked
            // here and the geometry and text are copied out for the checks after closing.
            QVERIFY(dialog.SourceContext->isVisible());
            QVERIFY(dialog.SourceContext->geometry().top() > explanation.bottom());
            QVERIFY(dialog.RdReplace->geometry().top() > dialog.SourceContext->geometry().bottom());
            dialog.Button1->click();
        });
        QCOMPARE(AskAndWait(dialog, texts), 1);
        answerer.reset();
        // heightForWidth() gives the height the wrapped text needs at the label's actual width;
        // anything less would cut off its last lines.
        QVERIFY(explanation.height() >= dialog.StaticText1->heightForWidth(explanation.width()));
        QVERIFY(explanation.height() > 57);
        // Each row is a mark or a space, the line number, two spaces and the text. Only the row at
        // askedIndex has the mark.
        QCOMPARE(context.split('\n'),
                 QStringList({" 11  0001: wait 0", QString(">") + "12  004F: create_thread @A",
                              " 13  0002: jump @B"}));
        QVERIFY(dialog.height() > 261);

        // A question without context has the form's own size again.
        ModalAnswerer plain([&](QWidget*) { dialog.Button1->click(); });
        // The same dialog is asked again on purpose: the height gained for the first question must
        // not remain.
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("B")), 1);
        QCOMPARE(dialog.size(), QSize(361, 261));
        QVERIFY(dialog.SourceContext->isHidden());
    }

    // The flag is set after the comparisons in the callback. A failed comparison leaves the
    // callback early, and a callback that did not run would check nothing, so the last line
    // verifies the flag.
    void ShowingSelectsTheProposedName() {
        TDialogCreateThread dialog;
        bool checked = false;
        ModalAnswerer answerer([&](QWidget*) {
            QCOMPARE(dialog.focusWidget(), dialog.EdCleoScriptName);
            QCOMPARE(dialog.EdCleoScriptName->selectedText(), QString("THREAD.cs"));
            QCOMPARE(dialog.windowTitle(), QString("Заменить? (Создание потока)"));
            QCOMPARE(dialog.EdCleoScriptNameLabel->text(), QString("Имя Cleo-скрипта:"));
            checked = true;
            dialog.Button1->click();
        });
        AskAndWait(dialog, ThreadQuestion("THREAD"));
        QVERIFY(checked);
    }

    void StateCarriesOverBetweenQuestions() {
        TDialogCreateThread dialog;
        // One step for each question, run before OK is clicked. A step checks what the question
        // before it left behind, so their order matters.
        std::vector<std::function<void()>> steps = {
            [&] { dialog.RdNone->click(); },
            [&] {
                // The previous answer stays selected; the name field stays disabled.
                QVERIFY(dialog.RdNone->isChecked());
                QVERIFY(!dialog.EdCleoScriptName->isEnabled());
                QVERIFY(dialog.RdDelete->isVisible());
            },
            [&] {
                // A mission offers no deletion and selects "Заменить:".
                QVERIFY(!dialog.RdDelete->isVisible());
                QVERIFY(!dialog.LabelDelete->isVisible());
                QVERIFY(dialog.RdReplace->isChecked());
                QVERIFY(dialog.EdCleoScriptName->isEnabled());
                QCOMPARE(dialog.EdCleoScriptName->text(), QString("Mission"));
            },
            [&] { QVERIFY(dialog.RdDelete->isVisible()); }};
        std::size_t step = 0;
        ModalAnswerer answerer([&](QWidget*) {
            // The counter moves on with each question, and at() throws if a fifth one comes.
            steps.at(step++)();
            dialog.Button1->click();
        });
        // The results follow the carried option: 2 is chosen, 2 is kept for the next thread, the
        // mission forces 1, and the last thread keeps that 1 although it does not ask for it.
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("A")), 2);
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("B")), 2);
        QCOMPARE(AskAndWait(dialog, MissionQuestion()), 1);
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("C")), 1);
        // Four questions must have used up the four steps; a dialog that did not open would leave
        // some unchecked.
        QCOMPARE(step, steps.size());
    }

    // The question is modal to the main window; when the window system gives the main window
    // the focus (a click on it), the question takes it back, so that Enter and Esc reach it.
    void TheQuestionKeepsTheKeyboard_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Enter") << false;
        QTest::newRow("Esc") << true;
    }

    void TheQuestionKeepsTheKeyboard() {
        QFETCH(bool, byEsc);
        // Declared before the windows, so it is destroyed after them and the folder outlasts the
        // form that works in it.
        const auto dir = EnterFolderWithExampleFiles();
        QVERIFY(dir);
        const TApplicationWindows windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        TDialogCreateThread& dialog = *windows.DialogCreateThread;
        form.show();
        SourceEditor(form)->SetPlainText("004F: create_thread @FIRST\n0001: wait 0");
        // No ModalAnswerer is used here: the question has to stay open while the focus moves
        // between the windows.
        Find<QPushButton>(form, "BtnOptimize")->click();
        // Activation arrives through the event loop, so the macro keeps processing events until
        // the dialog is active.
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        // An X FocusIn for the main window, as the xcb platform hands it to native filters.
        std::array<std::uint8_t, 32> focusIn{};
        // 9 is the X code of FocusIn, and the id of the window concerned is in bytes 4 to 7 of the
        // event. The remaining bytes stay zero.
        focusIn[0] = 9;
        const auto window = static_cast<std::uint32_t>(form.internalWinId());
        std::memcpy(&focusIn[4], &window, sizeof window);
        qintptr result = 0;
        // Hands the event to the installed native filters directly, so the test does not depend on
        // an X server sending it. The type name has to be the one the xcb platform uses, as
        // filters tell events apart by it.
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t",
                                                                focusIn.data(), &result);
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTest::keyClick(dialog.focusWidget(), byEsc ? Qt::Key_Escape : Qt::Key_Return);
        QVERIFY(WaitForRunEnd(form));
        // Enter accepts the selected "replace", which puts 0A92 into the result; Esc stops the
        // run, so it must be absent.
        QCOMPARE(ResultEditor(form)->text().contains("0A92"), !byEsc);
    }

    void RunAsksThroughTheDialog() {
        const auto dir = EnterFolderWithExampleFiles();
        QVERIFY(dir);
        const TApplicationWindows windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        TDialogCreateThread& dialog = *windows.DialogCreateThread;
        // Two thread creations give two questions; the third line asks nothing but still counts as
        // a neighbour in the context.
        SourceEditor(form)->SetPlainText(
            "004F: create_thread @FIRST\n004F: create_thread @SECOND\n0001: wait 0");
        int asked = 0;
        ModalAnswerer answerer([&](QWidget* w) {
            QCOMPARE(w, &dialog);
            // The asked line is marked among its neighbours and selected in the source editor.
            const QStringList context = dialog.SourceContext->toPlainText().split('\n');
            QCOMPARE(context.size(), 3);
            // asked is still the number of earlier questions here, which is also the 0-based line
            // asked about: the first question expects ">1" in row 0, the second ">2" in row 1.
            QCOMPARE(context.at(asked).left(2), QString(">") + QString::number(asked + 1));
            int line = 0;
            int index = 0;
            SourceEditor(form)->getCursorPosition(&line, &index);
            QCOMPARE(line, asked);
            // Incremented only after the checks above, which need the old value; the branch below
            // sees 1 for the first question.
            if (++asked == 1) {
                QCOMPARE(dialog.EdCleoScriptName->text(), QString("FIRST.cs"));
                dialog.RdNone->click();
            } else {
                // The "do nothing" of the first question is still selected in the second, so
                // Replace has to be clicked before a name can be given.
                QVERIFY(dialog.RdNone->isChecked());
                dialog.RdReplace->click();
                dialog.EdCleoScriptName->setText("Курьер.cs");
            }
            dialog.Button1->click();
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(asked, 2);
        const QString result = ResultEditor(form)->text();
        // The first line was left alone and must survive as it was; the second gives way to the
        // typed name, so its label must be gone.
        QVERIFY2(result.contains("004F: create_thread @FIRST"), qPrintable(result));
        QVERIFY2(result.contains("Курьер.cs"), qPrintable(result));
        QVERIFY2(!result.contains("@SECOND"), qPrintable(result));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
