/*
 * Serves rows of strings to Qt views; SetRows replaces the whole content, and both data() and
 * other callers read cells through Text.
 */
#include "tabs/StringTableModel.h"

namespace scrivane {

TStringTableModel::TStringTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void TStringTableModel::SetRows(std::vector<QStringList> rows) {
    // The reset makes attached views drop their indexes and selection, so the rows may only change
    // between these two calls.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString TStringTableModel::Text(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    // value() gives an empty string for a column the row lacks, so rows may be shorter than the
    // header.
    return rows_[static_cast<std::size_t>(row)].value(column);
}

int TStringTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, as a flat table model must report.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TStringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TStringTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return Text(index.row(), index.column());
}

QVariant TStringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    return headers_.value(section);
}

} // namespace scrivane
