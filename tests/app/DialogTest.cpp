// TDialogCreateThread: the option decides the result however the dialog closes, the name field
// follows the option, and the dialog's state carries over from one question to the next,
// also across the questions of a run.
#include "AppStartup.h"
#include "CodeEditor.h"
#include "ModalAnswerer.h"
#include "UnitDialogCreateThread.h"
#include "UnitMain.h"
#include "WaitForRun.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace scrivane;

namespace {

TReplaceTexts ThreadQuestion(const QString& name) {
    return {"Заменить? (Создание потока)",
            "Строка 1\nтекст",
            "Имя Cleo-скрипта:",
            name + ".cs",
            true,
            false};
}

TReplaceTexts MissionQuestion() {
    return {"Заменить? (Старт миссии)", "Строка 2", "Имя Cleo-миссии:", "Mission", false, true};
}

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void LaidOutAsDesigned() {
        TDialogCreateThread dialog;
        QCOMPARE(dialog.size(), QSize(361, 261));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.RdReplace->property("Tag").toInt(), 1);
        QCOMPARE(dialog.RdNone->property("Tag").toInt(), 2);
        QCOMPARE(dialog.RdDelete->property("Tag").toInt(), 3);
        QVERIFY(dialog.RdReplace->isChecked());
        QVERIFY(dialog.EdCleoScriptName->isEnabled());
        QCOMPARE(dialog.Button1->text(), QString("OK"));
        QVERIFY(!dialog.Button1->isDefault());
        QCOMPARE(dialog.RdDelete->geometry().topLeft(), QPoint(8, 176));
    }

    void OptionsEnableTheNameField() {
        TDialogCreateThread dialog;
        dialog.RdNone->click();
        QVERIFY(!dialog.EdCleoScriptName->isEnabled());
        dialog.RdDelete->click();
        QVERIFY(!dialog.EdCleoScriptName->isEnabled());
        dialog.RdReplace->click();
        QVERIFY(dialog.EdCleoScriptName->isEnabled());
    }

    void EveryWayOfClosingGivesTheSelectedOption_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("closeBox");
        for (int option = 1; option <= 3; ++option) {
            QTest::addRow("option %d, OK", option) << option << false;
            QTest::addRow("option %d, close box", option) << option << true;
        }
    }

    void EveryWayOfClosingGivesTheSelectedOption() {
        QFETCH(int, option);
        QFETCH(bool, closeBox);
        TDialogCreateThread dialog;
        ModalAnswerer answerer([&](QWidget*) {
            const std::array<QRadioButton*, 3> options = {dialog.RdReplace, dialog.RdNone,
                                                          dialog.RdDelete};
            options[static_cast<std::size_t>(option - 1)]->click();
            if (closeBox) {
                dialog.close();
            } else {
                dialog.Button1->click();
            }
        });
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("A")), option);
    }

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
            steps.at(step++)();
            dialog.Button1->click();
        });
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("A")), 2);
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("B")), 2);
        QCOMPARE(AskAndWait(dialog, MissionQuestion()), 1);
        QCOMPARE(AskAndWait(dialog, ThreadQuestion("C")), 1);
        QCOMPARE(step, steps.size());
    }

    void RunAsksThroughTheDialog() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        for (const char* name : {"keywords.txt", "CustomVariables.ini"}) {
            QVERIFY(QFile::copy(QDir(SCRIVANE_EXAMPLES_DIR).filePath(name), name));
        }
        const TApplicationWindows windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        TDialogCreateThread& dialog = *windows.DialogCreateThread;
        form.SynEdit1()->SetPlainText(
            "004F: create_thread @FIRST\n004F: create_thread @SECOND\n0001: wait 0");
        int asked = 0;
        ModalAnswerer answerer([&](QWidget* w) {
            QCOMPARE(w, &dialog);
            if (++asked == 1) {
                QCOMPARE(dialog.EdCleoScriptName->text(), QString("FIRST.cs"));
                dialog.RdNone->click();
            } else {
                QVERIFY(dialog.RdNone->isChecked());
                dialog.RdReplace->click();
                dialog.EdCleoScriptName->setText("Курьер.cs");
            }
            dialog.Button1->click();
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(asked, 2);
        const QString result = form.SynEdit2()->text();
        QVERIFY2(result.contains("004F: create_thread @FIRST"), qPrintable(result));
        QVERIFY2(result.contains("Курьер.cs"), qPrintable(result));
        QVERIFY2(!result.contains("@SECOND"), qPrintable(result));
    }
};

QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
