// The entry points of a whole source in the window: the list beside the source editor, choosing
// one, the file's line numbers in the gutter and in the report, the way back to the whole file and
// the question about the shown text's hand edits.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "entries/EntryBanner.h"
#include "entries/EntryList.h"
#include "startup/AppStartup.h"
#include "tabs/ReportModel.h"
#include "tabs/ReportTab.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace scrivane;

namespace {

// Lines 1..19: the top starts HUNGER and names mission 0; HUNGER reaches the subroutine, which
// starts it again, and a label that no line defines; $FOOD is shared with the mission.
const char* const kWhole = "{ index: :TOP_LOOP }\r\n"        // 1
                           "DEFINE MISSIONS 1\r\n"           // 2
                           "DEFINE MISSION 0 AT @MISS\r\n"   // 3
                           "004F: create_thread @HUNGER\r\n" // 4
                           ":TOP_LOOP\r\n"                   // 5
                           "0001: wait 0\r\n"                // 6
                           "0002: jump @TOP_LOOP\r\n"        // 7
                           ":HUNGER\r\n"                     // 8
                           "03A4: name_thread 'HUNG'\r\n"    // 9
                           "$FOOD = 1\r\n"                   // 10
                           "0050: gosub @SUB\r\n"            // 11
                           "0050: gosub @NOWHERE\r\n"        // 12
                           "0002: jump @HUNGER\r\n"          // 13
                           ":MISS\r\n"                       // 14
                           "$FOOD = 2\r\n"                   // 15
                           "0051: return\r\n"                // 16
                           ":SUB\r\n"                        // 17
                           "004F: create_thread @HUNGER\r\n" // 18
                           "0051: return";                   // 19

// HUNGER's lines in the file.
const std::vector<int> kHungerLines = {8, 9, 10, 11, 12, 13, 17, 18, 19};

enum Entry : std::uint8_t { kMain, kMission, kHunger };

QString ListText(const QTreeView& list, int row, int column) {
    return list.model()->index(row, column).data().toString();
}

} // namespace

class EntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
        windows_ = std::make_unique<TApplicationWindows>(CreateApplicationWindows(
            {TWindowSettings(dir_->filePath("settings.ini")), std::nullopt}));
        windows_->Form1->resize(1000, 600);
        windows_->Form1->show();
    }

    void cleanup() { windows_.reset(); }

    // A row per entry point with its kind, label, thread name and lines; typing filters them and
    // Enter takes the first one left; a source with one entry point shows no list.
    void ListAndFilter() {
        TForm1& form = *windows_->Form1;
        Open(kWhole);
        auto& list = *Find<TEntryList>(form, "EntryList1");
        auto& view = *Find<QTreeView>(form, "ListViewEntries");
        QVERIFY(list.isVisible());
        QCOMPARE(view.model()->rowCount(), 3);
        const QStringList expected[] = {{"Начало", "main", "", "7"},
                                        {"Миссия", "MISS", "", "3"},
                                        {"Поток", "HUNGER", "HUNG", "9"}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                QCOMPARE(ListText(view, row, column), expected[row][column]);
            }
        }
        // The top starts a thread, HUNGER and the mission share $FOOD.
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!view.model()->index(row, 0).data(Qt::DecorationRole).isNull());
        }
        QTest::keyClicks(Find<QLineEdit>(form, "EdFilter"), "hun");
        QCOMPARE(view.model()->rowCount(), 1);
        QCOMPARE(ListText(view, 0, 1), QStringLiteral("HUNGER"));
        QTest::keyClick(Find<QLineEdit>(form, "EdFilter"), Qt::Key_Return);
        QCOMPARE(Find<QLabel>(form, "LabelEntry")->text().section(QLatin1Char(' '), 0, 1),
                 QStringLiteral("Поток HUNGER"));
        Open("0001: wait 0\r\n0002: jump @NOWHERE");
        QVERIFY(!list.isVisible());
    }

    // Choosing shows the extracted text with the file's numbers and says where it came from;
    // the way back brings the whole file as it was, its hand edits included.
    void ChooseAndComeBack() {
        TForm1& form = *windows_->Form1;
        TCodeEditor& source = *SourceEditor(form);
        Open(kWhole);
        source.SetNumbering(true);
        source.append(QStringLiteral("\n// edited"));
        const QString whole = source.PlainText();
        Choose(kHunger);
        QCOMPARE(source.PlainText(), QStringLiteral(":HUNGER\n03A4: name_thread 'HUNG'\n$FOOD = "
                                                    "1\n0050: gosub @SUB\n0050: gosub "
                                                    "@NOWHERE\n0002: jump @HUNGER\n:SUB\n004F: "
                                                    "create_thread @HUNGER\n0051: return\n"));
        QVERIFY(!source.isModified());
        for (std::size_t line = 0; line < kHungerLines.size(); ++line) {
            QCOMPARE(source.GutterText(static_cast<int>(line)),
                     QStringLiteral("%1").arg(kHungerLines[line], 4, 10, QLatin1Char('0')));
        }
        QCOMPARE(source.GutterText(static_cast<int>(kHungerLines.size())), QString());
        auto& banner = *Find<TEntryBanner>(form, "EntryBanner1");
        QVERIFY(banner.isVisible());
        QCOMPARE(Find<QLabel>(form, "LabelEntry")->text(),
                 QStringLiteral("Поток HUNGER из whole.txt: 9 строк из 20"));
        Find<QPushButton>(form, "BtnWholeFile")->click();
        QCOMPARE(source.PlainText(), whole);
        QVERIFY(source.isModified());
        QCOMPARE(source.GutterText(0), QStringLiteral("0001"));
        QVERIFY(!banner.isVisible());
    }

    // The shown entry point converts with the outline's findings first and the file's lines in
    // the report; its result is proposed as LABEL.cs, and a report line leads to the shown line.
    void ConvertShownEntry() {
        TForm1& form = *windows_->Form1;
        Open(kWhole);
        Choose(kHunger);
        QString context;
        {
            ModalAnswerer question([&context](QWidget* modal) {
                auto* dialog = qobject_cast<TDialogCreateThread*>(modal);
                context = dialog->SourceContext->toPlainText();
                dialog->Button1->click();
            });
            QVERIFY(ConvertAndWait(form));
        }
        // The question's lines around the asked one carry the file's numbers too.
        QCOMPARE(context.split(QLatin1Char('\n')).constFirst(),
                 QStringLiteral(" 12  0050: gosub @NOWHERE"));
        QVERIFY2(context.contains(QStringLiteral(">18  004F: create_thread @HUNGER")),
                 qPrintable(context));
        const TReportModel& report = *Find<TReportTab>(form, "TabLog")->Model;
        QCOMPARE(report.Row(0).line, 10);
        QVERIFY2(report.Row(0).message.contains(QStringLiteral("$FOOD")),
                 qPrintable(report.Row(0).message));
        QCOMPARE(report.Row(0).level, ReportLevel::Important);
        int missing = -1;
        for (int row = 0; row < report.rowCount(); ++row) {
            if (report.Row(row).message.contains(QStringLiteral("@NOWHERE"))) {
                missing = report.Row(row).line;
            }
        }
        QCOMPARE(missing, 12);
        form.ShowSourceLine(12);
        int line = 0;
        int index = 0;
        SourceEditor(form)->getCursorPosition(&line, &index);
        QCOMPARE(line, 4);
        QString proposed;
        ModalAnswerer answerer([&proposed](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            proposed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            dialog->reject();
        });
        Find<QPushButton>(form, "Button4")->click();
        QCOMPARE(proposed, QStringLiteral("HUNGER.cs"));
        // Ctrl+S in the shown text asks for a file instead of writing over the whole one.
        form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        SourceEditor(form)->setFocus();
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answerer.Answered(), 2);
        QFile whole(dir_->filePath("whole.txt"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QCOMPARE(whole.readAll(), QByteArray(kWhole));
    }

    // Hand edits of the shown text are asked about before switching away: "Отмена" stays (the
    // list marks the shown one again), "Не сохранять" switches and leaves the whole file as it
    // was.
    void EditQuestion() {
        TForm1& form = *windows_->Form1;
        TCodeEditor& source = *SourceEditor(form);
        Open(kWhole);
        Choose(kHunger);
        source.insertAt(QStringLiteral("// mine\n"), 0, 0);
        const QString edited = source.PlainText();
        QStringList answers = {QStringLiteral("Отмена"), QStringLiteral("Не сохранять")};
        int asked = 0;
        ModalAnswerer answerer([&](QWidget* modal) {
            ++asked;
            ClickButton(qobject_cast<QMessageBox*>(modal), answers.takeFirst());
        });
        Choose(kMission);
        QCOMPARE(asked, 1);
        QCOMPARE(source.PlainText(), edited);
        QCOMPARE(Find<QTreeView>(form, "ListViewEntries")->currentIndex().row(), int{kHunger});
        Find<QPushButton>(form, "BtnWholeFile")->click();
        QCOMPARE(asked, 2);
        QCOMPARE(source.PlainText().toUtf8(), QByteArray(kWhole).replace("\r\n", "\n"));
        QVERIFY(!source.isModified());
    }

private:
    void Open(const char* text) {
        const QString path = dir_->filePath("whole.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        windows_->Form1->OpenSourceFile(path);
    }

    void Choose(int entry) {
        auto& view = *Find<QTreeView>(*windows_->Form1, "ListViewEntries");
        view.setCurrentIndex(view.model()->index(entry, 1));
        QTest::keyClick(&view, Qt::Key_Return);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TApplicationWindows> windows_;
};

QTEST_MAIN(EntriesTest)
#include "EntriesTest.moc"
