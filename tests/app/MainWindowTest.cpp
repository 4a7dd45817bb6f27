// The main window end to end: start-up, a whole run with its questions, report, alert and
// information tab, file drops, the gutter, what the editors tell assistive technologies and the
// settings' enabling rule.
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "tabs/ConversionTab.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportTab.h"
#include "tabs/SettingsTab.h"
#include "window/UnitMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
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

void CopyExample(const QString& name, const QDir& to) {
    QVERIFY(QFile::copy(QDir(SCRIVANE_EXAMPLES_DIR).filePath(name), to.filePath(name)));
}

QString ResultText(TForm1& form) {
    return form.SynEdit2()->text();
}

QStringList ReportMessages(TForm1& form) {
    QStringList messages;
    const TReportModel& model = *form.TabLog->Model;
    for (int row = 0; row < model.rowCount(); ++row) {
        messages << model.Row(row).message;
    }
    return messages;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
    }

    void StartsWithoutReferenceFiles() {
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        const TApplicationWindows windows = CreateApplicationWindows();
        QCOMPARE(boxes.size(), 1U);
        QCOMPARE(boxes[0].title, QString("Scrivane"));
        QVERIFY2(boxes[0].text.contains("CustomVariables.ini"), qPrintable(boxes[0].text));
        QVERIFY(boxes[0].text.endsWith('.') || boxes[0].text.back() < '.');
        QCOMPARE(windows.Form1->PageControl1->currentIndex(), TForm1::kTabOptimize);
        QVERIFY(!windows.Form2->isVisible());
        QCOMPARE(windows.Form1->windowTitle(), QString("Scrivane[*]"));
    }

    void StartsQuietlyWithTheFiles() {
        const auto windows = StartWithExampleFiles();
        QVERIFY(windows.Form1->Tables().KeywordOpcode("create_thread") == "004F");
        // The legend rows and the tick until a run reports something.
        QCOMPARE(ReportMessages(*windows.Form1),
                 QStringList({"Информация", "Предупреждение", "Ошибка"}));
        QCOMPARE(windows.Form1->Alert->ImageIndex(), TReportAlert::kImageTick);
    }

    void WholeRunThroughTheWindow() {
        CopyExample("courier-thread.txt", QDir::current());
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        LoadFileInto(*form.SynEdit1(), "courier-thread.txt");
        int questions = 0;
        ModalAnswerer answerer([&questions](QWidget* w) {
            auto* dialog = qobject_cast<TDialogCreateThread*>(w);
            QVERIFY(dialog != nullptr);
            ++questions;
            QCOMPARE(dialog->EdCleoScriptName->text(), QString("COURIER_HELPER.cs"));
            QVERIFY(dialog->RdDelete->isVisible());
            dialog->Button1->click();
        });
        form.TabOptimize->BtnOptimize->click();
        QVERIFY(WaitForRunEnd(form));
        QCOMPARE(questions, 1);

        QVERIFY(ResultText(form).startsWith("{$CLEO}\n\n0A95: enable_thread_saving\n"));
        QVERIFY(ResultText(form).contains("COURIER_HELPER.cs"));
        const QStringList report = ReportMessages(form);
        QCOMPARE(report.first(), QString("Сканирование кода..."));
        QVERIFY(report.contains("Тип потока: обычный"));
        QCOMPARE(form.TabOptimize->Gauge1->value(), 100);
        QCOMPARE(form.TabInfo->GlobModel->rowCount(), 3);
        QCOMPARE(form.TabInfo->GlobModel->Text(0, 0), QString("$COURIER_STAGE"));
        QCOMPARE(form.TabInfo->LocModel->Text(0, 0), QString("0@"));
        QCOMPARE(form.TabInfo->SlotModel->rowCount(), 34);
        QCOMPARE(form.TabInfo->SlotModel->Text(33, 1), QString("Да"));
        QCOMPARE(form.TabInfo->SlotModel->Text(5, 1), QString("Нет"));
        // The line of a report row, and its level's icon.
        const TReportModel& model = *form.TabLog->Model;
        bool sawLine = false;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex lineCell = model.index(row, 1);
            const int line = model.Row(row).line;
            QCOMPARE(lineCell.data().toString(), line > 0 ? QString::number(line) : QString());
            sawLine = sawLine || line > 0;
            QVERIFY(!model.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        }
        QVERIFY(sawLine);
        QVERIFY(!form.Running());
        QVERIFY(form.TabOptimize->BtnOptimize->isEnabled());
        QVERIFY(!form.SynEdit1()->isReadOnly());
    }

    void SameRunTwiceGivesTheSameResult() {
        CopyExample("courier-thread.txt", QDir::current());
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        LoadFileInto(*form.SynEdit1(), "courier-thread.txt");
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
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        TReportAlert& alert = *form.Alert;
        ModalAnswerer answerer([](QWidget* w) {
            auto* dialog = qobject_cast<TDialogCreateThread*>(w);
            QVERIFY(dialog != nullptr);
            QVERIFY(!dialog->RdDelete->isVisible());
            dialog->Button1->click();
        });
        // Only information: the tick stays.
        form.SynEdit1()->SetPlainText("0001: wait 0 ms");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageTick);
        QVERIFY(!alert.Timer1->isActive());

        // A mission started inside a mission: a warning, and the blinking starts.
        form.SynEdit1()->SetPlainText("00D8: mission_cleanup\n0417: start_mission 1");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageWarning);
        QVERIFY(alert.Timer1->isActive());
        QCOMPARE(alert.Timer1->interval(), 600);

        // An important entry: the red cross; a later warning does not bring back the triangle.
        form.SynEdit1()->SetPlainText("var\n$X: Int");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageImportant);
        form.SynEdit1()->SetPlainText("00D8: mission_cleanup\n0417: start_mission 1");
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageImportant);

        // Ticks toggle the highlight and the report page's font colour.
        const QColor plain = alert.FontColor();
        alert.Timer1Timer();
        QVERIFY(alert.Highlighted());
        QCOMPARE(alert.FontColor(), QColor(Qt::red));
        QCOMPARE(form.TabLog->ListViewLog->palette().color(QPalette::Text), QColor(Qt::red));
        alert.Timer1Timer();
        QVERIFY(!alert.Highlighted());
        QCOMPARE(alert.FontColor(), plain);
        alert.Timer1Timer();

        // Opening the report tab ends the alert; the font keeps the last tick's colour.
        form.PageControl1->setCurrentIndex(TForm1::kTabLog);
        QVERIFY(!alert.Timer1->isActive());
        QVERIFY(!alert.Highlighted());
        QCOMPARE(alert.ImageIndex(), TReportAlert::kImageTick);
        QCOMPARE(alert.FontColor(), QColor(Qt::red));
    }

    void ImportantEntryWhileTheReportIsOpen() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.PageControl1->setCurrentIndex(TForm1::kTabLog);
        form.SynEdit1()->SetPlainText("var\n$X: Int");
        QVERIFY(ConvertAndWait(form));
        QVERIFY(form.Alert->Timer1->isActive());
        form.PageControl1->setCurrentIndex(TForm1::kTabInfo);
        QVERIFY(form.Alert->Timer1->isActive());
        form.PageControl1->setCurrentIndex(TForm1::kTabLog);
        QVERIFY(!form.Alert->Timer1->isActive());
    }

    void UnencodableSourceStopsBeforeTheRun() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.SynEdit1()->SetPlainText(QString::fromUtf8("0001: wait 0\n// 漢"));
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        QVERIFY(ConvertAndWait(form));
        QTRY_COMPARE(boxes.size(), 1U);
        QVERIFY2(boxes[0].text.contains(QString::fromUtf8("«漢»")), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QString::fromUtf8("строке 2")), qPrintable(boxes[0].text));
        QCOMPARE(ReportMessages(form).size(), 3);
        QVERIFY(ResultText(form).isEmpty());
    }

    void EmptySourceGivesNoLines() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        ModalAnswerer answerer([](QWidget* box) {
            ClickButton(qobject_cast<QMessageBox*>(box), QStringLiteral("Да"));
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(answerer.Answered(), 1);
        // Having agreed to convert nothing, the report says so first, as the command line does.
        QCOMPARE(ReportMessages(form).at(0),
                 QString("Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк"));
        QCOMPARE(ReportMessages(form).at(1), QString("Сканирование кода..."));
        QCOMPARE(form.TabInfo->SlotModel->rowCount(), 34);
        QCOMPARE(form.TabOptimize->Gauge1->value(), 100);
    }

    void DropLoadsTheFirstFileOnly() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QUrl> urls;
        for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("// ") + name);
            file.close();
            urls << QUrl::fromLocalFile(QDir::current().filePath(name));
        }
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
        form.SynEdit2()->SetPlainText("result");
        drop(form.SynEdit1());
        drop(form.SynEdit2());
        QCOMPARE(form.SynEdit1()->text(), QString("// one.txt"));
        QCOMPARE(form.SynEdit2()->text(), QString("result"));
    }

    void GutterNumbersHaveFourDigits() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.show();
        form.SynEdit1()->SetPlainText("a\nb\nc");
        form.SynEdit2()->SetPlainText("x");
        QCOMPARE(form.SynEdit1()->marginWidth(0), 0);
        form.TabOptimize->ChNumeration->click();
        QCoreApplication::processEvents();
        QCOMPARE(form.SynEdit1()->GutterText(0), QString("0001"));
        QCOMPARE(form.SynEdit1()->GutterText(2), QString("0003"));
        QCOMPARE(form.SynEdit2()->GutterText(0), QString("0001"));
        const int narrow = form.SynEdit1()->marginWidth(0);
        QVERIFY(narrow > 0);
        form.SynEdit1()->SetPlainText(QString("x\n").repeated(10000));
        QCOMPARE(form.SynEdit1()->GutterDigits(), 5);
        QVERIFY(form.SynEdit1()->marginWidth(0) > narrow);
        form.TabOptimize->ChNumeration->click();
        QCOMPARE(form.SynEdit1()->marginWidth(0), 0);
    }

    // QScintilla's text interface walks the whole text after every screen update, which makes
    // typing in a large file slow: the editors keep it for when an assistive technology listens.
    void EditorsSpeakPlainlyWhileNothingListens() {
        if (QAccessible::isActive()) {
            QSKIP("an assistive technology is listening");
        }
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.show();
        for (TCodeEditor* editor : {form.SynEdit1(), form.SynEdit2()}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(spoken != nullptr);
            QCOMPARE(spoken->role(), QAccessible::EditableText);
            QVERIFY(spoken->textInterface() == nullptr);
        }
    }

    void AutoDetectEnablesTheScriptType() {
        const auto windows = StartWithExampleFiles();
        TSettingsTab& settings = *windows.Form1->TabOptions;
        QVERIFY(!settings.SwitchScrType->isEnabled());
        settings.ScrTypeMission->setChecked(true);
        settings.ChAutoSrcType->click();
        QVERIFY(settings.SwitchScrType->isEnabled());
        settings.ChAutoSrcType->click();
        QVERIFY(!settings.SwitchScrType->isEnabled());
        QCOMPARE(settings.SelectedScriptType(), ScriptType::Mission);
    }

    void RightClickFocusesTheEditor() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.SynEdit1()->setFocus();
        QTest::mousePress(form.SynEdit2()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), form.SynEdit2());
        QTest::mouseRelease(form.SynEdit2()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    }

    void DoubleClickedReportRowShowsItsLine() {
        const auto windows = StartWithExampleFiles();
        TForm1& form = *windows.Form1;
        form.SynEdit1()->SetPlainText(
            "0001: wait 0 ms\n014E: start_timer_at $T count_in_direction 1");
        QVERIFY(ConvertAndWait(form));
        form.PageControl1->setCurrentIndex(TForm1::kTabLog);
        form.ShowSourceLine(2);
        QCOMPARE(form.PageControl1->currentIndex(), TForm1::kTabOptimize);
        int line = 0;
        int index = 0;
        form.SynEdit1()->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
    }

private:
    static TApplicationWindows StartWithExampleFiles() {
        CopyExample("keywords.txt", QDir::current());
        CopyExample("CustomVariables.ini", QDir::current());
        return CreateApplicationWindows();
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
