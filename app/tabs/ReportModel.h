// ReportLog: the report rows behind ListViewLog. Tens of thousands of rows come in during a
// run, so the list is a model and rows added while held appear together on release.
#pragma once

#include "ConversionHost.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

namespace scrivane {

struct TReportRow {
    QString message;
    int line = kNoLine;
    QString time;
    ReportLevel level = ReportLevel::Information;
};

class TReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TReportModel(std::vector<QIcon> levelIcons, QObject* parent);

    void Clear();
    void Add(TReportRow row);
    void Hold();
    void Release();

    [[nodiscard]] const TReportRow& Row(int row) const {
        return rows_[static_cast<std::size_t>(row)];
    }
    [[nodiscard]] QIcon LevelIcon(ReportLevel level) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    std::vector<QIcon> icons_;
    std::vector<TReportRow> rows_;
    std::vector<TReportRow> pending_;
    bool held_ = false;
};

} // namespace scrivane
