/*
 * Shows the rows in a tree view behind a filtering proxy and reports a click, an activation or
 * Enter in the filter as EntryChosen, with the row's index in the vector given to SetRows. The
 * index is stored in the kind column's item, so Choose reads it there whatever the proxy hides.
 * MarkShown goes the other way and takes the index as the source model's row number. That holds
 * because SetRows appends the rows in order and nothing here sorts the source model.
 */
#include "entries/EntryList.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace scrivane {
namespace {

constexpr int kEntryRole = Qt::UserRole + 1;

// The order must match the header labels and the item list in SetRows; kColumns stays last because
// it serves as the column count.
enum Column : std::uint8_t { kKind, kLabel, kThreadName, kLines, kColumns };

} // namespace

QString KindWord(EntryKind kind) {
    switch (kind) {
    case EntryKind::Main:
        return TEntryList::tr("Начало");
    case EntryKind::Thread:
        return TEntryList::tr("Поток");
    case EntryKind::Mission:
        return TEntryList::tr("Миссия");
    case EntryKind::Script:
        return TEntryList::tr("Скрипт");
    }
    return {};
}

TEntryList::TEntryList(QWidget* parent)
    : QWidget(parent), EdFilter(new QLineEdit(this)), ListViewEntries(new QTreeView(this)),
      model_(new QStandardItemModel(0, kColumns, this)), filter_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("EntryList1"));
    EdFilter->setObjectName(QStringLiteral("EdFilter"));
    EdFilter->setPlaceholderText(tr("Найти поток или миссию"));
    EdFilter->setClearButtonEnabled(true);
    ListViewEntries->setObjectName(QStringLiteral("ListViewEntries"));
    model_->setHorizontalHeaderLabels({tr("Вид"), tr("Метка"), tr("Имя"), tr("Строк")});
    filter_->setSourceModel(model_);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the proxy match against all columns, so a kind word or a thread name finds a
    // row as well as its label does.
    filter_->setFilterKeyColumn(-1);
    ListViewEntries->setModel(filter_);
    ListViewEntries->setRootIsDecorated(false);
    ListViewEntries->setUniformRowHeights(true);
    ListViewEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewEntries->header()->setStretchLastSection(false);
    ListViewEntries->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(EdFilter);
    layout->addWidget(ListViewEntries);
    // Matching as a fixed string keeps dots and brackets in the typed text literal.
    connect(EdFilter, &QLineEdit::textChanged, filter_,
            &QSortFilterProxyModel::setFilterFixedString);
    // Enter in the filter takes the first entry point it leaves.
    connect(EdFilter, &QLineEdit::returnPressed, this,
            [this] { Choose(filter_->index(0, kKind)); });
    // One mouse action can raise both signals, so the same entry may be reported twice;
    // TEntryView::Choose ignores the entry already shown.
    connect(ListViewEntries, &QAbstractItemView::clicked, this, &TEntryList::Choose);
    connect(ListViewEntries, &QAbstractItemView::activated, this, &TEntryList::Choose);
    setVisible(false);
}

void TEntryList::SetRows(const std::vector<EntryRow>& rows) {
    // Removing the rows keeps the header labels, which clear() would drop too.
    model_->removeRows(0, model_->rowCount());
    const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QString markTip = tr("Есть замечания: общие с другими глобальные переменные, "
                               "запускаемые потоки или метки, которых нет в исходном коде");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EntryRow& row = rows[i];
        QList<QStandardItem*> items{new QStandardItem(KindWord(row.kind)),
                                    new QStandardItem(row.label), new QStandardItem(row.threadName),
                                    new QStandardItem(QString::number(row.lines))};
        items[kLines]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row.findings) {
            items[kKind]->setIcon(mark);
            items[kKind]->setToolTip(markTip);
        }
        items[kKind]->setData(static_cast<int>(i), kEntryRole);
        model_->appendRow(items);
    }
    setVisible(rows.size() > 1);
}

// With -1 no row equals `entry`, so the loop just takes the bold face off the row that had it.
void TEntryList::MarkShown(int entry) {
    for (int row = 0; row < model_->rowCount(); ++row) {
        QFont font = model_->item(row, kLabel)->font();
        font.setBold(row == entry);
        model_->item(row, kLabel)->setFont(font);
    }
    if (entry < 0) {
        ListViewEntries->clearSelection();
        return;
    }
    // An entry hidden by the filter maps to an invalid index, and then no row becomes current.
    // Setting the current index raises neither clicked nor activated, so this does not come back
    // through Choose.
    ListViewEntries->setCurrentIndex(filter_->mapFromSource(model_->index(entry, kLabel)));
}

// The index comes from the proxy, and is invalid when Enter is pressed while the filter leaves no
// rows.
void TEntryList::Choose(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    // A click can land in any column, but kEntryRole is set on the kind item alone, so the index
    // moves there before it is mapped to the source model.
    const QModelIndex source = filter_->mapToSource(index.siblingAtColumn(kKind));
    emit EntryChosen(model_->data(source, kEntryRole).toInt());
}

} // namespace scrivane
