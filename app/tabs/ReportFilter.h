// The rows of the report that its filter lets through: those of the levels shown whose message
// holds the text looked for, in any letter case. Big reports run to thousands of rows.
#pragma once

#include "ConversionHost.h"

#include <QSortFilterProxyModel>
#include <array>

namespace scrivane {

class TReportModel;

class TReportFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // Information, warnings, important.
    static constexpr std::size_t kLevels = 3;

    TReportFilter(TReportModel& report, QObject* parent);

    void ShowLevel(ReportLevel level, bool shown);
    void SetText(const QString& text);
    [[nodiscard]] bool LevelShown(ReportLevel level) const;
    // Every row is let through.
    [[nodiscard]] bool Open() const;

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;

private:
    const TReportModel& report_;
    std::array<bool, kLevels> levels_{true, true, true};
    QString text_;
};

} // namespace scrivane
