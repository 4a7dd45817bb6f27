// TabInfo: the last run's globals (ListViewGlob), locals (ListViewLoc) and slot table
// (ValueListEditor1), and under them the slot picture with its legend. The tables share the
// tab's width and two thirds of its height; their name columns widen.
#pragma once

#include "tabs/StringTableModel.h"

#include <QWidget>

class QTableView;
class QTreeView;

namespace scrivane {

class TSlotPicture;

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
    TSlotPicture* SlotPicture;
    // The picture with its legend, under the tables.
    QWidget* SlotPane;
};

} // namespace scrivane
