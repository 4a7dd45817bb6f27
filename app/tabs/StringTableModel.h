// A read-only table of texts behind the information tab's lists and the slot table.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace scrivane {

// The headers are fixed at construction and set the number of columns, whatever the length of the
// rows; the rows are replaced only as a whole.
class TStringTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TStringTableModel(QStringList headers, QObject* parent);

    void SetRows(std::vector<QStringList> rows);
    // Gives an empty string for a row or column outside the table, so callers need not check the
    // range first.
    [[nodiscard]] QString Text(int row, int column) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    QStringList headers_;
    std::vector<QStringList> rows_;
};

} // namespace scrivane
