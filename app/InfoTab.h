// TabInfo: the last run's globals (ListViewGlob), locals (ListViewLoc) and slot table
// (ValueListEditor1). The tables keep their left and top edges and grow with the window.
#pragma once

#include "StringTableModel.h"

#include <QWidget>

class QTableView;
class QTreeView;

namespace scrivane {

class TInfoTab : public QWidget {
    Q_OBJECT
public:
    explicit TInfoTab(QWidget* parent);

    QTreeView* ListViewGlob;
    QTreeView* ListViewLoc;
    QTableView* ValueListEditor1;
    TStringTableModel* GlobModel;
    TStringTableModel* LocModel;
    TStringTableModel* SlotModel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace scrivane
