// The list of a whole source's entry points beside the source editor (EntryList1): kind,
// label, thread name, reached lines and a mark when the entry point has findings, filtered by
// what is typed above it; Enter there chooses the first one left.
#pragma once

#include "entries/SourceOutline.h"

#include <QWidget>

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace scrivane {

class TEntryList : public QWidget {
    Q_OBJECT
public:
    explicit TEntryList(QWidget* parent);

    // The rows, all shown again; the list hides itself unless there are two or more.
    void SetRows(const std::vector<EntryRow>& rows);
    // The entry point the list marks as shown and selects, -1 for none (the whole file).
    void MarkShown(int entry);

    QLineEdit* EdFilter;
    QTreeView* ListViewEntries;

signals:
    // An entry point (its index in the rows) was clicked or activated.
    void EntryChosen(int entry);

private:
    void Choose(const QModelIndex& index);

    QStandardItemModel* model_;
    QSortFilterProxyModel* filter_;
};

// A kind's word as the window shows it: "Начало", "Поток", "Миссия", "Скрипт".
QString KindWord(EntryKind kind);

} // namespace scrivane
