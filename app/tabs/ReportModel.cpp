/*
 * Keeps report rows in a flat three-column table and tells the attached views about each change.
 * Add appends a row at once, or queues it while the model is held; Release moves the queue into
 * the table as one insertion, so views update once instead of once per row.
 */
#include "tabs/ReportModel.h"

namespace scrivane {

TReportModel::TReportModel(std::vector<QIcon> levelIcons, QObject* parent)
    : QAbstractTableModel(parent), icons_(std::move(levelIcons)) {}

void TReportModel::Clear() {
    beginResetModel();
    rows_.clear();
    // Queued rows go too, or Release would bring back rows from before the clearing. The hold
    // itself stays in force.
    pending_.clear();
    endResetModel();
}

void TReportModel::Add(TReportRow row) {
    if (held_) {
        pending_.push_back(std::move(row));
        return;
    }
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void TReportModel::Hold() {
    held_ = true;
}

void TReportModel::Release() {
    // Holds are not counted: one Release ends any number of Hold calls.
    held_ = false;
    // An empty queue would give an insertion range whose end lies before its start, which Qt does
    // not allow.
    if (pending_.empty()) {
        return;
    }
    const int first = rowCount();
    // The last row is inclusive: with 10 rows shown and 3 queued, the range is 10 to 12.
    beginInsertRows({}, first, first + static_cast<int>(pending_.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    pending_.clear();
    endInsertRows();
}

QIcon TReportModel::LevelIcon(ReportLevel level) const {
    const auto index = static_cast<std::size_t>(level);
    return index < icons_.size() ? icons_[index] : QIcon();
}

int TReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant TReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TReportRow& row = Row(index.row());
    const int column = index.column();
    if (role == Qt::DecorationRole && column == 0) {
        return LevelIcon(row.level);
    }
    if (role == Qt::ToolTipRole && column == 0) {
        return row.message;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (column == 0) {
        return row.message;
    }
    if (column == 1) {
        return IsSourceLine(row.line) ? QString::number(row.line) : QString();
    }
    return row.time;
}

QVariant TReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    const QStringList headers = {tr("Сообщение"), tr("Строка"), tr("Время")};
    return headers.value(section);
}

} // namespace scrivane
