// TabLog: the report list ListViewLog over the report model, starting with the three legend
// rows. Activating a row with a line number (double click, Enter) asks to show that source line.
// Above the list, a filter by level and by text, and the steps to the next and previous
// important entry among the rows shown.
#pragma once

#include "tabs/ReportModel.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeView;

namespace scrivane {

class TReportFilter;

// An important entry stepped to: its row in the report, and its place among the important
// entries shown.
struct TImportantEntry {
    int row = 0;
    int ordinal = 0;
    int count = 0;
};

class TReportTab : public QWidget {
    Q_OBJECT
public:
    TReportTab(const std::vector<QIcon>& levelIcons, QWidget* parent);

    QTreeView* ListViewLog;
    TReportModel* Model;
    TReportFilter* Filter;
    // The levels shown: information, warnings, important.
    std::array<QToolButton*, 3> BtnShowLevel{};
    QLineEdit* EdFilterText;
    QToolButton* BtnPreviousImportant;
    QToolButton* BtnNextImportant;
    // "Показано: N из M" while the filter hides rows.
    QLabel* LblShown;

    // Makes the next (or previous) important entry shown after the current row the current
    // row, wrapping at the ends; nothing when none is shown.
    std::optional<TImportantEntry> StepToImportant(bool forward);
    // Why there was none to step to.
    [[nodiscard]] QString NoImportantReason() const;

signals:
    void LineActivated(int line);

private:
    QWidget* MakeFilterBar(const std::vector<QIcon>& levelIcons);
    void UpdateShown();

    // The three legend rows are not entries of a run.
    bool legend_ = true;
};

} // namespace scrivane
