// TabInfo: the last run's globals (ListViewGlob), locals (ListViewLoc) and slot table
// (ValueListEditor1). The tables share the tab's width and height; their name columns widen.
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
};

} // namespace scrivane
