// The report tab's filter by level and by text, and the steps to the next and previous important
// entry, on the report tab and from the conversion tab.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "tabs/ReportFilter.h"
#include "tabs/ReportModel.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <array>
#include <memory>

using namespace scrivane;

namespace {

// A run's report in small: each level, with and without a line, Cyrillic in both cases.
const std::vector<TReportRow> kRows = {
    {"Заполнение списка переменных...", kNoLine, "1:00:00", ReportLevel::Information},
    {"Слишком много таймеров! Замените их вруную.", 3, "1:00:00", ReportLevel::Important},
    {"Найден глобальный таймер $T, он будет заменён на $6693", 2, "1:00:00", ReportLevel::Warning},
    {"Переменная $A попадает в слот 34, а потоку CLEO доступны только слоты 0..31", kNoLine,
     "1:00:00", ReportLevel::Important},
    {"Тип потока: обычный", kNoLine, "1:00:00", ReportLevel::Information},
    {"Слишком много таймеров! Замените их вруную.", 5, "1:00:00", ReportLevel::Important},
};

// The report's controls, found by name.
struct Report {
    explicit Report(const QWidget& form)
        : model(*Find<TReportModel>(form, "ReportModel")),
          filter(*Find<TReportFilter>(form, "ReportFilter")),
          list(*Find<QTreeView>(form, "ListViewLog")),
          levels{Find<QToolButton>(form, "BtnShowInfo"), Find<QToolButton>(form, "BtnShowWarnings"),
                 Find<QToolButton>(form, "BtnShowImportant")},
          text(*Find<QLineEdit>(form, "EdFilterText")), shown(*Find<QLabel>(form, "LblShown")),
          previous(*Find<QToolButton>(form, "BtnPreviousImportant")),
          next(*Find<QToolButton>(form, "BtnNextImportant")), page(*Find<QWidget>(form, "TabLog")) {
    }

    TReportModel& model;
    TReportFilter& filter;
    QTreeView& list;
    std::array<QToolButton*, 3> levels;
    QLineEdit& text;
    QLabel& shown;
    QToolButton& previous;
    QToolButton& next;
    QWidget& page;
};

QStringList Shown(const Report& report) {
    QStringList rows;
    const TReportFilter& filter = report.filter;
    for (int row = 0; row < filter.rowCount(); ++row) {
        rows << QString::number(filter.mapToSource(filter.index(row, 0)).row());
    }
    return rows;
}

int CurrentRow(const Report& report) {
    const QModelIndex current = report.list.currentIndex();
    return current.isValid() ? report.filter.mapToSource(current).row() : -1;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
        windows_ = std::make_unique<TApplicationWindows>(CreateApplicationWindows());
        TForm1& form = *windows_->Form1;
        SourceEditor(form)->SetPlainText("a\nb\nc\nd\ne\nf");
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    void cleanup() { windows_.reset(); }

    // The rows shown, by their row in the report, and the count above the list.
    void FiltersByLevelAndText_data() {
        QTest::addColumn<QString>("hidden"); // levels unticked, as digits
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList all = {"0", "1", "2", "3", "4", "5"};
        QTest::newRow("everything") << ""
                                    << "" << all;
        QTest::newRow("important only") << "01"
                                        << "" << QStringList{"1", "3", "5"};
        QTest::newRow("no information") << "0"
                                        << "" << QStringList{"1", "2", "3", "5"};
        QTest::newRow("nothing") << "012"
                                 << "" << QStringList{};
        QTest::newRow("text in another case") << ""
                                              << "ТАЙМЕР" << QStringList{"1", "2", "5"};
        QTest::newRow("text and level") << "2"
                                        << "таймер" << QStringList{"2"};
        QTest::newRow("text nowhere") << ""
                                      << "нет такого" << QStringList{};
    }

    void FiltersByLevelAndText() {
        QFETCH(QString, hidden);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        Report tab = Fill();
        for (const QChar level : hidden) {
            tab.levels.at(static_cast<std::size_t>(level.digitValue()))->click();
        }
        tab.text.setText(text);
        QCOMPARE(Shown(tab), shown);
        const bool filtered = !hidden.isEmpty() || !text.isEmpty();
        QCOMPARE(tab.shown.isVisibleTo(&tab.page), filtered);
        if (filtered) {
            QCOMPARE(tab.shown.text(),
                     QStringLiteral("Показано: %1 из %2").arg(shown.size()).arg(kRows.size()));
        }
        // Rows that arrive later are filtered as they come.
        tab.model.Add(kRows.at(1));
        QCOMPARE(Shown(tab).size(), shown.size() + (shown.contains("1") ? 1 : 0));
    }

    // On the report tab F6 and Shift+F6 make the next and previous important entry shown the
    // current row, wrapping at the ends; the buttons do the same.
    void StepsThroughImportantEntries() {
        TForm1& form = *windows_->Form1;
        Report tab = Fill();
        Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(&tab.page);
        const auto step = [&form](bool forward) {
            QTest::keyClick(&form, Qt::Key_F6, forward ? Qt::NoModifier : Qt::ShiftModifier);
        };
        QCOMPARE(CurrentRow(tab), -1);
        step(true);
        QCOMPARE(CurrentRow(tab), 1);
        QCOMPARE(QApplication::focusWidget(), &tab.list);
        step(true);
        QCOMPARE(CurrentRow(tab), 3);
        tab.next.click();
        QCOMPARE(CurrentRow(tab), 5);
        step(true);
        QCOMPARE(CurrentRow(tab), 1);
        step(false);
        QCOMPARE(CurrentRow(tab), 5);
        tab.previous.click();
        QCOMPARE(CurrentRow(tab), 3);
        // From a row that is not important, to the nearest one in the direction.
        tab.list.setCurrentIndex(tab.filter.index(2, 0));
        step(false);
        QCOMPARE(CurrentRow(tab), 1);
        // Only the rows the filter shows.
        tab.text.setText("таймер");
        step(true);
        QCOMPARE(CurrentRow(tab), 5);
        step(true);
        QCOMPARE(CurrentRow(tab), 1);
    }

    // Elsewhere the conversion tab shows the entry on the status line, and its source line.
    void StepsFromTheConversionTab() {
        TForm1& form = *windows_->Form1;
        QTabWidget& pages = *Find<QTabWidget>(form, "PageControl1");
        const QLabel& status = *Find<QLabel>(form, "StatusLine");
        QTest::keyClick(&form, Qt::Key_F6);
        QCOMPARE(status.text(), QStringLiteral("В отчёте нет важных сообщений"));
        Report tab = Fill();
        pages.setCurrentIndex(TForm1::kTabInfo);
        QTest::keyClick(&form, Qt::Key_F6);
        QCOMPARE(pages.currentIndex(), TForm1::kTabOptimize);
        QCOMPARE(status.text(),
                 QStringLiteral("Важное сообщение 1 из 3 (строка 3): Слишком много таймеров! "
                                "Замените их вруную."));
        QCOMPARE(SourceEditor(form)->selectedText(), QStringLiteral("c"));
        QTest::keyClick(&form, Qt::Key_F6);
        QCOMPARE(status.text(), QStringLiteral("Важное сообщение 2 из 3: ") + kRows.at(3).message);
        QCOMPARE(CurrentRow(tab), 3);
        QTest::keyClick(&form, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(CurrentRow(tab), 1);
        tab.levels.at(2)->click();
        QTest::keyClick(&form, Qt::Key_F6);
        QCOMPARE(status.text(), QStringLiteral("Важные сообщения скрыты фильтром отчёта"));
    }

private:
    // The report holds kRows instead of its legend.
    Report Fill() {
        Report report(*windows_->Form1);
        report.model.Clear();
        for (const TReportRow& row : kRows) {
            report.model.Add(row);
        }
        return report;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TApplicationWindows> windows_;
};

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
