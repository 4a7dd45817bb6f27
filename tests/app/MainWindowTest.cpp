// The main window end to end: start-up, a whole run with its questions, report, alert and
// information tab, file drops, the gutter, what the editors tell assistive technologies, the
// controls' names and the settings' enabling rule.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportModel.h"
#include "tabs/ReportTab.h"
#include "tabs/SettingsTab.h"
#include "tabs/StringTableModel.h"
#include "window/UnitMain.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace scrivane;

namespace {

// What a person works with: buttons, editors, fields, lists, tables and the gauge; a table's
// header is part of its table.
bool IsControl(const QWidget& widget) {
    // This check has to come first: QHeaderView derives from QAbstractScrollArea, so the test for
    // scroll areas below would otherwise accept it.
    if (qobject_cast<const QHeaderView*>(&widget) != nullptr) {
        return false;
    }
    // The base classes do the sorting: check boxes, radio buttons and push buttons pass as
    // QAbstractButton, while text editors, tree views and tables pass as QAbstractScrollArea. A
    // plain label or group box matches none of them.
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QProgressBar*>(&widget) != nullptr;
}

QString ResultText(TForm1& form) {
    return ResultEditor(form)->text();
}

// Reads the report's own model rather than the filtered view, so rows that the level buttons or
// the filter text hide are listed too, in model order.
QStringList ReportMessages(TForm1& form) {
    QStringList messages;
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    for (int row = 0; row < model.rowCount(); ++row) {
        messages << model.Row(row).message;
    }
    return messages;
}

} // namespace

// Each test builds its own windows and holds them in a local variable, so no window state passes
// from one test to the next. What they share is the process: the current folder, which init() sets
// up again before each test, and the single QApplication.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The new folder is made before the assignment destroys the previous QTemporaryDir, which
        // by default removes its folder from the disk.
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
    }

    void StartsWithoutReferenceFiles() {
        const QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(empty.path()));
        std::vector<BoxSeen> boxes;
        // The answerer must exist before the windows are created: the box comes up during that
        // call, and only the answerer's timer closes it. The count is therefore checked straight
        // after the call.
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        const TApplicationWindows windows = CreateApplicationWindows();
        QCOMPARE(boxes.size(), 1U);
        QCOMPARE(boxes[0].title, QString("Scrivane"));
        QVERIFY2(boxes[0].text.contains("CustomVariables.ini"), qPrintable(boxes[0].text));
        QVERIFY(boxes[0].text.endsWith('.') || boxes[0].text.back() < '.');
        QCOMPARE(Find<QTabWidget>(*windows.Form1, "PageControl1")->currentIndex(),
                 TForm1::kTabOptimize);
        QVERIFY(!windows.Form2->isVisible());
        // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it as it was set,
        // whether or not a mark is showing.
        QCOMPARE(windows.Form1->windowTitle(), QString("Scrivane[*]"));
    }

    void StartsQuietlyWithTheFiles() {
        const auto windows = CreateApplicationWindows();
        QVERIFY(windows.Form1->Tables().KeywordOpcode("create_thread") == "004F");
        // The legend rows and the tick until a run reports something.
        QCOMPARE(ReportMessages(*windows.Form1),
                 QStringList({"Информация", "Предупреждение", "Ошибка"}));
        QCOMPARE(Find<TReportAlert>(*windows.Form1, "Alert")->ImageIndex(),
                 TReportAlert::kImageTick);
    }

    void WholeRunThroughTheWindow() {
        QVERIFY(CopyExampleFiles(QDir::currentPath(), {"courier-thread.txt"}));
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        LoadFileInto(*SourceEditor(form), "courier-thread.txt");
        int questions = 0;
        ModalAnswerer answerer([&questions](QWidget* w) {
            auto* dialog = qobject_cast<TDialogCreateThread*>(w);
            // In a lambda a failed QVERIFY leaves only the lambda, not the test. The failure is
            // still recorded, and ModalAnswerer then closes the window, so the run does not hang
            // on an unanswered question.
            QVERIFY(dialog != nullptr);
            ++questions;
            QCOMPARE(dialog->EdCleoScriptName->text(), QString("COURIER_HELPER.cs"));
            QVERIFY(dialog->RdDelete->isVisible());
            dialog->Button1->click();
        });
        Find<QPushButton>(form, "BtnOptimize")->click();
        QVERIFY(WaitForRunEnd(form));
        // Exactly one dialog came up: none would leave 0, and a question asked twice for the same
        // thread would give 2.
        QCOMPARE(questions, 1);

        QVERIFY(ResultText(form).startsWith("{$CLEO}\n\n0A95: enable_thread_saving\n"));
        QVERIFY(ResultText(form).contains("COURIER_HELPER.cs"));
        const QStringList report = ReportMessages(form);
        QCOMPARE(report.first(), QString("Сканирование кода..."));
        QVERIFY(report.contains("Тип потока: обычный"));
        QCOMPARE(Find<QProgressBar>(form, "Gauge1")->value(), 100);
        QCOMPARE(Find<TStringTableModel>(form, "GlobModel")->rowCount(), 3);
        QCOMPARE(Find<TStringTableModel>(form, "GlobModel")->Text(0, 0), QString("$COURIER_STAGE"));
        QCOMPARE(Find<TStringTableModel>(form, "LocModel")->Text(0, 0), QString("0@"));
        // Rows count from 0, so the 34 rows run from 0 to 33 and the check of row 33 below reads
        // the last one.
        QCOMPARE(Find<TStringTableModel>(form, "SlotModel")->rowCount(), 34);
        QCOMPARE(Find<TStringTableModel>(form, "SlotModel")->Text(33, 1), QString("Да"));
        QCOMPARE(Find<TStringTableModel>(form, "SlotModel")->Text(5, 1), QString("Нет"));
        // The line of a report row, and its level's icon.
        const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
        bool sawLine = false;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex lineCell = model.index(row, 1);
            const int line = model.Row(row).line;
            QCOMPARE(lineCell.data().toString(), line > 0 ? QString::number(line) : QString());
            sawLine = sawLine || line > 0;
            QVERIFY(!model.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        }
        QVERIFY(sawLine);
        // After the run the window must be usable again: not running, the button enabled and the
        // source open to editing. A run that left any of these behind would block the next one.
        QVERIFY(!form.Running());
        QVERIFY(Find<QPushButton>(form, "BtnOptimize")->isEnabled());
        QVERIFY(!SourceEditor(form)->isReadOnly());
    }

    // Both runs use the same window, so anything the first leaves behind shows up in the second.
    // The whole report is compared, so rows added to the old ones instead of replacing them would
    // fail.
    void SameRunTwiceGivesTheSameResult() {
        QVERIFY(CopyExampleFiles(QDir::currentPath(), {"courier-thread.txt"}));
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        LoadFileInto(*SourceEditor(form), "courier-thread.txt");
        ModalAnswerer answerer(
            [](QWidget* w) { qobject_cast<TDialogCreateThread*>(w)->Button1->click(); });
        QVERIFY(ConvertAndWait(form));
        const QString first = ResultText(form);
        const QStringList firstReport = ReportMessages(form);
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(ResultText(form), first);
        QCOMPARE(ReportMessages(form), firstReport);
    }

    void ReportAlertFollowsTheLevels() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        // One alert is followed through the whole test, and the order of the steps matters: its
        // level carries over from run to run, and each step relies on the state the previous one
        // left.
        TReportAlert& alert = *Find<TReportAlert>(form, "Alert");
        ModalAnswerer answerer([](QWidget* w) {
            auto* dialog = qobject_cast<TDialogCreateThread*>(w);
            QVERIFY(dialog != nullptr);
            QVERIFY(!dialog->RdDelete->isVisible());
            dialog->Button1->click();
        });
        // Only information: the tick stays.
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageTick);
        QVERIFY(!alert.Timer1->isActive());

        // A mission started inside a mission: a warning, and the blinking starts.
        SourceEditor(form)->SetPlainText("00D8: mission_cleanup\n0417: start_mission 1");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageWarning);
        QVERIFY(alert.Timer1->isActive());
        QCOMPARE(alert.Timer1->interval(), 600);

        // An important entry: the red cross; a later warning does not bring back the triangle.
        SourceEditor(form)->SetPlainText("var\n$X: Int");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageImportant);
        // The same source gave the warning image two runs earlier. Now the image must stay at
        // important, as the alert keeps the highest level met until the report tab is opened.
        SourceEditor(form)->SetPlainText("00D8: mission_cleanup\n0417: start_mission 1");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageImportant);

        // Ticks toggle the highlight and the report page's font colour.
        const QColor plain = alert.FontColor();
        // The tick is called by hand instead of waiting 600 ms for it. Nothing between here and
        // the next conversion runs the event loop, so the real timer cannot slip in a toggle of
        // its own.
        alert.Timer1Timer();
        QVERIFY(alert.Highlighted());
        QCOMPARE(alert.FontColor(), QColor(Qt::red));
        // The colour has to reach the report's list as well, not just the alert's own FontColor(),
        // so both are compared here and after each reset.
        QCOMPARE(Find<QTreeView>(form, "ListViewLog")->palette().color(QPalette::Text),
                 QColor(Qt::red));
        alert.Timer1Timer();
        QVERIFY(!alert.Highlighted());
        QCOMPARE(alert.FontColor(), plain);
        // The third tick turns the highlight on again after on and off, so that the next run
        // starts from red and its return to the plain colour can be seen.
        alert.Timer1Timer();

        // A run starts in the plain colour, also while the alert blinks.
        QCOMPARE(alert.FontColor(), QColor(Qt::red));
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        QVERIFY(ConvertAndWait(form));
        // A run with nothing but information does not end an alert raised earlier: the timer goes
        // on, and only the colour is set back.
        QVERIFY(alert.Timer1->isActive());
        QCOMPARE(alert.FontColor(), plain);
        QCOMPARE(Find<QTreeView>(form, "ListViewLog")->palette().color(QPalette::Text), plain);

        // Opening the report tab ends the alert, in the plain colour whatever the last tick set.
        alert.Timer1Timer();
        QCOMPARE(alert.FontColor(), QColor(Qt::red));
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabLog);
        QVERIFY(!alert.Timer1->isActive());
        QVERIFY(!alert.Highlighted());
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageTick);
        QCOMPARE(alert.FontColor(), plain);
        QCOMPARE(Find<QTreeView>(form, "ListViewLog")->palette().color(QPalette::Text), plain);
    }

    void ImportantEntryWhileTheReportIsOpen() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        // The report tab is opened before the run, so the entry arrives while it is already
        // showing. The alert must start even so, because it is the switch to the tab that ends it,
        // not the tab being current.
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabLog);
        SourceEditor(form)->SetPlainText("var\n$X: Int");
        QVERIFY(ConvertAndWait(form));
        QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
        // Leaving for another tab must not end the alert; only the return to the report tab below
        // does.
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabInfo);
        QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabLog);
        QVERIFY(!Find<QTimer>(form, "Timer1")->isActive());
    }

    void UnencodableSourceStopsBeforeTheRun() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        SourceEditor(form)->SetPlainText(QString::fromUtf8("0001: wait 0\n// 漢"));
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        QVERIFY(ConvertAndWait(form));
        // QTRY_COMPARE keeps running the event loop while it retries, so the box may also be
        // answered after ConvertAndWait() has returned.
        QTRY_COMPARE(boxes.size(), 1U);
        QVERIFY2(boxes[0].text.contains(QString::fromUtf8("«漢»")), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QString::fromUtf8("строке 2")), qPrintable(boxes[0].text));
        // Three rows are the legend a new window starts with, so no run has written to the report.
        QCOMPARE(ReportMessages(form).size(), 3);
        QVERIFY(ResultText(form).isEmpty());
    }

    void EmptySourceGivesNoLines() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        // Nothing is put into the source editor, which is empty in a new window. The conversion
        // then asks first, and the answerer agrees by clicking the button with this caption.
        ModalAnswerer answerer([](QWidget* box) {
            ClickButton(qobject_cast<QMessageBox*>(box), QStringLiteral("Да"));
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(answerer.Answered(), 1);
        // Having agreed to convert nothing, the report says so first, as the command line does.
        QCOMPARE(ReportMessages(form).at(0),
                 QString("Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк"));
        QCOMPARE(ReportMessages(form).at(1), QString("Сканирование кода..."));
        QCOMPARE(Find<TStringTableModel>(form, "SlotModel")->rowCount(), 34);
        QCOMPARE(Find<QProgressBar>(form, "Gauge1")->value(), 100);
    }

    void DropLoadsTheFirstFileOnly() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QUrl> urls;
        // Each file contains its own name, so the editor's text tells which of the three was
        // loaded. The URLs are added in the same order, which makes one.txt the first.
        for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("// ") + name);
            file.close();
            urls << QUrl::fromLocalFile(QDir::current().filePath(name));
        }
        // Follows the order of a real drag: a drop is sent only when the enter event was accepted.
        // An editor that refuses the drag thus keeps its text. The events go to the viewport,
        // which is where a scroll area receives them.
        auto drop = [&urls](TCodeEditor* editor) {
            QMimeData data;
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(editor->viewport(), &enter);
            if (!enter.isAccepted()) {
                return;
            }
            QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(editor->viewport(), &dropped);
        };
        // Gives the result editor a known text, so that a drop which cleared it could be told from
        // one which left it alone.
        ResultEditor(form)->SetPlainText("result");
        drop(SourceEditor(form));
        drop(ResultEditor(form));
        QCOMPARE(SourceEditor(form)->text(), QString("// one.txt"));
        QCOMPARE(ResultEditor(form)->text(), QString("result"));
    }

    void GutterNumbersHaveFourDigits() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        form.show();
        SourceEditor(form)->SetPlainText("a\nb\nc");
        ResultEditor(form)->SetPlainText("x");
        // Numbering is off in a new window, which a margin of width 0 shows; the first click on
        // the check box turns it on and the second, at the end, off again.
        QCOMPARE(SourceEditor(form)->marginWidth(0), 0);
        Find<QCheckBox>(form, "ChNumeration")->click();
        QCoreApplication::processEvents();
        // GutterText() takes a line index from 0 and gives the number from 1: index 0 is "0001"
        // and index 2 is "0003".
        QCOMPARE(SourceEditor(form)->GutterText(0), QString("0001"));
        QCOMPARE(SourceEditor(form)->GutterText(2), QString("0003"));
        QCOMPARE(ResultEditor(form)->GutterText(0), QString("0001"));
        const int narrow = SourceEditor(form)->marginWidth(0);
        QVERIFY(narrow > 0);
        // 10000 line breaks make 10001 lines with the empty last one. Four digits reach only 9999,
        // so the gutter needs a fifth and has to grow wider.
        SourceEditor(form)->SetPlainText(QString("x\n").repeated(10000));
        QCOMPARE(SourceEditor(form)->GutterDigits(), 5);
        QVERIFY(SourceEditor(form)->marginWidth(0) > narrow);
        Find<QCheckBox>(form, "ChNumeration")->click();
        QCOMPARE(SourceEditor(form)->marginWidth(0), 0);
    }

    // QScintilla's text interface walks the whole text after every screen update, which makes
    // typing in a large file slow: the editors keep it for when an assistive technology listens.
    void EditorsSpeakPlainlyWhileNothingListens() {
        // With a listener present the editors keep their text interface, so the check below would
        // not apply.
        if (QAccessible::isActive()) {
            QSKIP("an assistive technology is listening");
        }
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        form.show();
        for (TCodeEditor* editor : {SourceEditor(form), ResultEditor(form)}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(spoken != nullptr);
            QCOMPARE(spoken->role(), QAccessible::EditableText);
            QVERIFY(spoken->textInterface() == nullptr);
        }
    }

    // Every control a person sees on each tab has a name to be spoken by, and a name of its own
    // in the window to be found by.
    void ControlsHaveNames() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        form.show();
        QTabWidget& tabs = *Find<QTabWidget>(form, "PageControl1");
        for (int tab = 0; tab < tabs.count(); ++tab) {
            // isVisible() is false for widgets on a page that is not current, so each tab has to
            // be opened before its controls are looked at. The window is shown first for the same
            // reason.
            tabs.setCurrentIndex(tab);
            for (QWidget* control : tabs.currentWidget()->findChildren<QWidget*>()) {
                if (!control->isVisible() || !IsControl(*control)) {
                    continue;
                }
                const QString what = tabs.tabText(tab) + ": " + control->metaObject()->className();
                QVERIFY2(!control->objectName().isEmpty(), qPrintable(what));
                // The name is looked up in the whole window, not just on this tab, so two tabs
                // using the same name fail as well.
                QCOMPARE(NamedObjects(form, control->objectName()).size(), 1U);
                QVERIFY2(!QAccessible::queryAccessibleInterface(control)
                              ->text(QAccessible::Name)
                              .isEmpty(),
                         qPrintable(what + " " + control->objectName()));
            }
        }
    }

    void AutoDetectEnablesTheScriptType() {
        const auto windows = CreateApplicationWindows();
        const TForm1& form = *windows.Form1;
        TSettingsTab& settings = *Find<TSettingsTab>(form, "TabOptions");
        const QGroupBox& scriptType = *Find<QGroupBox>(form, "SwitchScrType");
        QCheckBox& automatic = *Find<QCheckBox>(form, "ChAutoSrcType");
        QVERIFY(!scriptType.isEnabled());
        // setChecked() works although the group is disabled, which a click would not. The choice
        // is made while the automatic detection is on, and the last check shows that it outlives
        // both switches.
        Find<QRadioButton>(form, "ScrTypeMission")->setChecked(true);
        automatic.click();
        QVERIFY(scriptType.isEnabled());
        automatic.click();
        QVERIFY(!scriptType.isEnabled());
        QCOMPARE(settings.SelectedScriptType(), ScriptType::Mission);
    }

    void RightClickFocusesTheEditor() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SourceEditor(form)->setFocus();
        QTest::mousePress(ResultEditor(form)->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        // Checked between press and release, so the focus has to move on the press already.
        QCOMPARE(QApplication::focusWidget(), ResultEditor(form));
        QTest::mouseRelease(ResultEditor(form)->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    }

    void DoubleClickedReportRowShowsItsLine() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        SourceEditor(form)->SetPlainText(
            "0001: wait 0 ms\n014E: start_timer_at $T count_in_direction 1");
        QVERIFY(ConvertAndWait(form));
        // Another tab must be current first; otherwise the check that the conversion tab comes to
        // the front would pass without any switch.
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(TForm1::kTabLog);
        form.ShowSourceLine(2);
        QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), TForm1::kTabOptimize);
        int line = 0;
        int index = 0;
        SourceEditor(form)->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
    }

private:
    // Empty until init() first runs. It owns the current test's folder, which has to outlast the
    // test because files are read from and written to it.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QTEST_MAIN provides the QApplication that widgets need. The moc file is included after the class
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
