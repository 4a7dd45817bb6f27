// TabLog: the report list ListViewLog over the report model, starting with the three legend
// rows. Activating a row with a line number (double click, Enter) asks to show that source line.
#pragma once

#include "tabs/ReportModel.h"

#include <QWidget>

class QTreeView;

namespace scrivane {

class TReportTab : public QWidget {
    Q_OBJECT
public:
    TReportTab(std::vector<QIcon> levelIcons, QWidget* parent);

    QTreeView* ListViewLog;
    TReportModel* Model;

signals:
    void LineActivated(int line);
};

} // namespace scrivane
