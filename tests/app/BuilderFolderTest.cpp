// The builder folder and what the window remembers: the missing-tables box and the run's
// warning, the folder setting and --builder-dir across restarts, the window's place, size and
// splitter across restarts, tables and columns that use their width and tabs reachable in a
// narrow window. Settings live in a temporary file, never in the user's.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "startup/AppStartup.h"
#include "startup/StartArguments.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportModel.h"
#include "tabs/ReportTab.h"
#include "tabs/SnapSplitter.h"
#include "window/UnitMain.h"

#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace scrivane;

namespace {

// The window counts the builder folder as complete only when both of these files were read; each
// one feeds its own table.
const QString kGlobals = QStringLiteral("CustomVariables.ini");
const QString kKeywords = QStringLiteral("keywords.txt");

// Resolved against the current folder at the time of the call, so it must run after init() has
// switched there. Native separators match the way messages show paths.
QString FullPath(const QString& name) {
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(name));
}

// The system's own words for a file that is not there, which the box quotes.
QString MissingFileReason() {
    // Provokes the failure instead of spelling out its text, which depends on the system and its
    // language. No file of this name may exist in the current folder. The result of open() is
    // dropped on purpose, as only the error text matters.
    QFile absent(FullPath(QStringLiteral("absent")));
    static_cast<void>(absent.open(QIODevice::ReadOnly));
    return absent.errorString();
}

// Starts the windows, closing every box met on the way; returns the boxes' texts.
TApplicationWindows Start(TStartSettings start, QStringList* boxes = nullptr) {
    // Answers boxes only while the windows are being created; a test expecting boxes later sets up
    // its own answerer.
    ModalAnswerer answerer([boxes](QWidget* w) {
        const BoxSeen seen = CloseMessageBox(w);
        // Without a list the texts are dropped, but the boxes are closed all the same, so start-up
        // cannot hang on them.
        if (boxes != nullptr) {
            *boxes << seen.text;
        }
    });
    return CreateApplicationWindows(std::move(start));
}

// Looks up one entry from each table, so it is true only when the keywords and the named globals
// have both been read.
bool TablesLoaded(const TForm1& form) {
    return form.Tables().KeywordOpcode("create_thread") == "004F" &&
           form.Tables().IsNamedGlobal("$PLAYER_CHAR");
}

// Setting the text from code does not emit editingFinished, so the signal is sent by hand, as
// Enter or leaving the field would do.
void ChooseBuilderFolder(TForm1& form, const QString& folder) {
    Find<QLineEdit>(form, "EdBuilderDir")->setText(folder);
    emit Find<QLineEdit>(form, "EdBuilderDir")->editingFinished();
}

} // namespace

// A restart is played within one test: the first windows are destroyed, then new ones are started
// on the same settings file. Both temporary folders therefore have to last for the whole test.
class BuilderFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Sends the standard writable locations to Qt's test folders, once before the first test.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each test and data row begins in an empty current folder with no stored settings, so tables
    // are found only where the test puts them.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        config_ = std::make_unique<QTemporaryDir>();
    }

    void StartUpBoxNamesEveryMissingFile_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("missing");
        // The order matters: the box lists the globals file before the keywords file, and the test
        // compares line by line.
        QTest::newRow("none") << QStringList{} << QStringList{kGlobals, kKeywords};
        QTest::newRow("no keywords") << QStringList{kGlobals} << QStringList{kKeywords};
        QTest::newRow("no globals") << QStringList{kKeywords} << QStringList{kGlobals};
        QTest::newRow("both") << QStringList{kGlobals, kKeywords} << QStringList{};
    }
    void StartUpBoxNamesEveryMissingFile() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, missing);
        // The files must be in place before the start, because that is when the tables are read.
        QVERIFY(CopyExampleFiles(QDir::currentPath(), present));
        QStringList boxes;
        const TApplicationWindows windows = Start({}, &boxes);
        // Both files missing still give a single box, not one for each.
        QCOMPARE(boxes.size(), missing.isEmpty() ? 0 : 1);
        QCOMPARE(windows.Form1->Builder().Complete(), missing.isEmpty());
        if (!missing.isEmpty()) {
            // Without a builder folder the last line says where to set one.
            const QStringList lines = boxes[0].split('\n');
            // One line for each missing file plus the closing hint: with both missing the box has
            // three lines, with one missing it has two.
            QCOMPARE(lines.size(), missing.size() + 1);
            QVERIFY2(lines.back().contains(QStringLiteral("\"Настройки\"")),
                     qPrintable(lines.back()));
            for (int i = 0; i < missing.size(); ++i) {
                const QString expected =
                    "Cannot open file \"" + FullPath(missing[i]) + "\". " + MissingFileReason();
                // Only the beginning is compared, leaving room for further text after the system's
                // reason.
                QVERIFY2(lines[i].startsWith(expected), qPrintable(lines[i]));
            }
        }
        // Each table depends on its own file alone, so one missing file must not keep the other
        // table from loading.
        QCOMPARE(windows.Form1->Tables().KeywordTable().empty(), missing.contains(kKeywords));
        QCOMPARE(windows.Form1->Tables().NamedGlobals().empty(), missing.contains(kGlobals));
    }

    void RunAsksWhileTablesAreIncomplete_data() {
        QTest::addColumn<bool>("convert");
        QTest::newRow("Да") << true;
        QTest::newRow("Нет") << false;
    }
    void RunAsksWhileTablesAreIncomplete() {
        QFETCH(bool, convert);
        // The keywords are there and only the globals are missing, so the run's question has
        // exactly one file to name.
        QVERIFY(CopyExampleFiles(QDir::currentPath(), {kKeywords, "courier-thread.txt"}));
        const TApplicationWindows windows = Start({});
        TForm1& form = *windows.Form1;
        LoadFileInto(*SourceEditor(form), "courier-thread.txt");
        QString question;
        int threadQuestions = 0;
        ModalAnswerer answerer([&](QWidget* w) {
            // The sample source makes the run open this dialog once. It is handled and counted
            // before the message box check, which would otherwise fail on it.
            if (auto* dialog = qobject_cast<TDialogCreateThread*>(w)) {
                ++threadQuestions;
                dialog->Button1->click();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            question = box->text();
            // The button is found by its standard role, so the caption is checked separately to
            // make sure it is in Russian.
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Да"));
            box->button(convert ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        Find<QPushButton>(form, "BtnOptimize")->click();
        // A refused run has to end properly too, so both rows wait here before anything is read.
        QVERIFY(WaitForRunEnd(form));
        QCOMPARE(question,
                 "Файл SB не прочитан:\n" + FullPath(kGlobals) + "\nПреобразовать без него?");
        // Refusing stops the run before the source is worked on: the thread question never comes
        // and the result stays empty.
        QCOMPARE(threadQuestions, convert ? 1 : 0);
        QCOMPARE(ResultEditor(form)->text().isEmpty(), !convert);
        const TReportModel& report = *Find<TReportModel>(form, "ReportModel");
        if (convert) {
            // The warning has to come before the run's first ordinary message, and it alone must
            // be enough to keep the tick off the report tab.
            QCOMPARE(report.Row(0).message, "Файл SB не прочитан: " + FullPath(kGlobals));
            QCOMPARE(report.Row(0).level, ReportLevel::Warning);
            QCOMPARE(report.Row(1).message, QString("Сканирование кода..."));
            QVERIFY(Find<TReportAlert>(form, "Alert")->ImageIndex() != TReportAlert::kImageTick);
        } else {
            QCOMPARE(report.rowCount(), 3); // the legend rows only
            QCOMPARE(Find<TReportAlert>(form, "Alert")->ImageIndex(), TReportAlert::kImageTick);
        }
    }

    void BuilderFolderSurvivesARestart() {
        const QString builder = QDir(dir_->path()).filePath("builder");
        // The files go into a subfolder of the current folder, where they are not found on their
        // own, as the first check after the start confirms.
        QVERIFY(QDir().mkpath(builder));
        QVERIFY(CopyExampleFiles(builder));
        {
            // The inner block ends these windows before the second start. The folder takes effect
            // as soon as it is chosen, without a restart.
            const TApplicationWindows windows = Start(Remembered());
            QVERIFY(!TablesLoaded(*windows.Form1));
            ChooseBuilderFolder(*windows.Form1, builder);
            QVERIFY(TablesLoaded(*windows.Form1));
            QVERIFY(windows.Form1->Builder().Complete());
        }
        QStringList boxes;
        const TApplicationWindows windows = Start(Remembered(), &boxes);
        QVERIFY(boxes.isEmpty());
        QVERIFY(TablesLoaded(*windows.Form1));
        QCOMPARE(Find<QLineEdit>(*windows.Form1, "EdBuilderDir")->text(), builder);
        // A folder without the files empties the tables and says so as at start-up.
        const QString empty = QDir(dir_->path()).filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        // The answerer used during start-up is gone by now. The box is expected within the call
        // below, so its count is checked without waiting.
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes << CloseMessageBox(w).text; });
        ChooseBuilderFolder(*windows.Form1, empty);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QDir::toNativeSeparators(QDir(empty).filePath(kKeywords))),
                 qPrintable(boxes[0]));
        // The hint on where to set a folder belongs only to a start without one; here a folder is
        // set and merely lacks the files.
        QVERIFY(!boxes[0].contains(QStringLiteral("\"Настройки\"")));
        // Tables loaded from the earlier folder must be emptied, not kept in use alongside the new
        // setting.
        QVERIFY(windows.Form1->Tables().KeywordTable().empty());
        QVERIFY(windows.Form1->Tables().NamedGlobals().empty());
    }

    void BuilderDirArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::newRow("file only") << QStringList{"a.txt"} << "a.txt" << QString();
        // The root path makes the folder absolute on every platform, for instance "/opt/sb" on
        // Linux.
        QTest::newRow("folder and file")
            << QStringList{"--builder-dir", QDir::rootPath() + "opt/sb", "a.txt"} << "a.txt"
            << QDir::rootPath() + "opt/sb";
        // Also covers the spelling with "=" and a start without a file, where the file name stays
        // empty.
        QTest::newRow("relative folder") << QStringList{"--builder-dir=sb"} << QString() << "sb";
    }
    void BuilderDirArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QCommandLineParser parser;
        DescribeStartArguments(parser);
        // parse() reports a bad command line by its return value, whereas process() would end the
        // test program. The first entry is taken as the program's name and does not count as an
        // argument.
        QVERIFY(parser.parse(QStringList{"scrivane"} + arguments));
        const TStartArguments parsed = ReadStartArguments(parser);
        QCOMPARE(parsed.file, file);
        // An absent folder is compared as an empty string. A relative one is resolved against the
        // current folder, so "sb" becomes that folder's path followed by "sb"; an absolute one
        // changes only in its separators.
        QCOMPARE(parsed.builderFolder.value_or(QString()),
                 folder.isEmpty()
                     ? folder
                     : QDir::toNativeSeparators(QDir::current().absoluteFilePath(folder)));
    }

    void BuilderDirIsForThisStartOnly() {
        QVERIFY(CopyExampleFiles(dir_->path()));
        // Moves away from the example files, so the first start can find them only through the
        // folder passed to it.
        QVERIFY(QDir::setCurrent(config_->path()));
        {
            QStringList boxes;
            const TApplicationWindows windows =
                Start({Remembered().remembered, dir_->path()}, &boxes);
            QVERIFY(boxes.isEmpty());
            QVERIFY(TablesLoaded(*windows.Form1));
        }
        QStringList boxes;
        // Same settings file but no folder passed: the box and the empty tables prove that the
        // first start did not store it.
        const TApplicationWindows windows = Start(Remembered(), &boxes);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!TablesLoaded(*windows.Form1));
    }

    void PlaceSizeAndSplitterSurviveARestart() {
        QVERIFY(CopyExampleFiles(QDir::currentPath()));
        // The position and size of the client area, without the window frame, which is what
        // setGeometry() and geometry() both use.
        const QRect place(40, 30, 700, 460);
        {
            const TApplicationWindows windows = Start(Remembered());
            TForm1& form = *windows.Form1;
            form.setGeometry(place);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // Set once the window is on screen and laid out, so that the width applies to the real
            // size.
            Find<TSnapSplitter>(form, "Splitter1")->SetRightWidth(150);
            // The counterpart to what is remembered: this option is switched on here and must be
            // off again after the restart.
            Find<QCheckBox>(form, "ChDeflagLocal")->setChecked(true);
        }
        const TApplicationWindows windows = Start(Remembered());
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Read after the window is exposed, because showing it can still change its place or size.
        QCOMPARE(form.geometry(), place);
        QCOMPARE(Find<TSnapSplitter>(form, "Splitter1")->RightWidth(), 150);
        QVERIFY(!Find<QCheckBox>(form, "ChDeflagLocal")->isChecked());
    }

    void TablesAndMessagesUseTheirWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("start width") << 544;
        QTest::newRow("wide") << 780;
    }
    void TablesAndMessagesUseTheirWidth() {
        QFETCH(int, width);
        QVERIFY(CopyExampleFiles(QDir::currentPath()));
        const TApplicationWindows windows = Start({});
        TForm1& form = *windows.Form1;
        form.resize(width, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A page that is not shown has not been laid out yet, so each tab is brought to the front
        // once and its events are processed before the widths are measured.
        for (const int tab : {TForm1::kTabInfo, TForm1::kTabLog}) {
            Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(tab);
            QCoreApplication::processEvents();
        }
        const int page = Find<TInfoTab>(form, "TabInfo")->width();
        const int tables = Find<QTreeView>(form, "ListViewGlob")->width() +
                           Find<QTreeView>(form, "ListViewLoc")->width() +
                           Find<QTableView>(form, "ValueListEditor1")->width();
        // At most 12 pixels may be left over for gaps and margins: on a page 540 wide the three
        // tables must take up at least 528.
        QVERIFY2(page - tables <= 12, qPrintable(QString("%1 of %2").arg(tables).arg(page)));
        QVERIFY(Find<QTreeView>(form, "ListViewGlob")->header()->sectionSize(0) >= 100);
        QTreeView* log = Find<QTreeView>(form, "ListViewLog");
        // The three columns must fill the visible area exactly, leaving neither an empty strip nor
        // anything to scroll sideways.
        QCOMPARE(log->header()->sectionSize(0) + log->header()->sectionSize(1) +
                     log->header()->sectionSize(2),
                 log->viewport()->width());
    }

    // Wide captions (a larger font, a longer translation) in the narrowest window the other
    // controls allow: the tabs past the edge are reached with the scroll buttons.
    void EveryTabReachableInANarrowWindow() {
        QVERIFY(CopyExampleFiles(QDir::currentPath()));
        const TApplicationWindows windows = Start({});
        TForm1& form = *windows.Form1;
        QTabBar* bar = Find<QTabWidget>(form, "PageControl1")->tabBar();
        QFont wide = bar->font();
        // QFontInfo gives the size really used; the font's own pixelSize() is -1 when it was set
        // in points.
        wide.setPixelSize(QFontInfo(wide).pixelSize() * 3);
        bar->setFont(wide);
        // A width of 1 is below what the layout permits, so the window ends up at its minimum
        // width.
        form.resize(1, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Makes sure the tabs do not fit; otherwise every one would be reachable without scrolling
        // and the test would prove nothing.
        QVERIFY(bar->width() < bar->sizeHint().width());
        // Both scroll buttons sit at the bar's right end.
        QToolButton* right = nullptr;
        // Ends up as the left edge of the leftmost button: in a bar 300 wide with buttons at 260
        // and 280 it is 260, and a tab centred beyond that is covered by them.
        int visibleEnd = bar->width();
        for (auto* button : bar->findChildren<QToolButton*>()) {
            visibleEnd = std::min(visibleEnd, button->x());
            // The scroll buttons are internal children of QTabBar, so the right one is told by its
            // arrow.
            if (button->arrowType() == Qt::RightArrow) {
                right = button;
            }
        }
        QVERIFY(right != nullptr && right->isVisible());
        QSet<int> reached;
        // Each round clicks the tabs now in view and then scrolls on. There are as many rounds as
        // tabs, and clicking a button that is disabled at the end has no effect.
        for (int step = 0; step < bar->count(); ++step) {
            for (int i = 0; i < bar->count(); ++i) {
                // Read afresh for each tab, since scrolling shifts the rectangles; those scrolled
                // out to the left have a negative x.
                const QPoint centre = bar->tabRect(i).center();
                if (centre.x() >= 0 && centre.x() < visibleEnd) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
                    // A tab counts only if the click really brought its page forward. The set
                    // keeps tabs seen in several rounds from being counted twice.
                    if (Find<QTabWidget>(form, "PageControl1")->currentIndex() == i) {
                        reached.insert(i);
                    }
                }
            }
            right->click();
        }
        QCOMPARE(reached.size(), bar->count());
    }

private:
    // Each call opens the same settings file, which is what links two starts in one test. The
    // empty second value means that no builder folder was given for this start.
    [[nodiscard]] TStartSettings Remembered() const {
        return {TWindowSettings(QDir(config_->path()).filePath("settings.ini")), std::nullopt};
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // Kept apart from the working folder, so stored settings and example files do not mix.
    std::unique_ptr<QTemporaryDir> config_;
};

QTEST_MAIN(BuilderFolderTest)
#include "BuilderFolderTest.moc"
