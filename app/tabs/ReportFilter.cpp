#include "tabs/ReportFilter.h"

#include "tabs/ReportModel.h"

#include <algorithm>

namespace scrivane {

TReportFilter::TReportFilter(TReportModel& report, QObject* parent)
    : QSortFilterProxyModel(parent), report_(report) {
    setSourceModel(&report);
}

void TReportFilter::ShowLevel(int level, bool shown) {
    levels_.at(static_cast<std::size_t>(level)) = shown;
    invalidateRowsFilter();
}

void TReportFilter::SetText(const QString& text) {
    text_ = text;
    invalidateRowsFilter();
}

bool TReportFilter::LevelShown(int level) const {
    return levels_.at(static_cast<std::size_t>(level));
}

bool TReportFilter::Open() const {
    return text_.isEmpty() &&
           std::all_of(levels_.begin(), levels_.end(), [](bool on) { return on; });
}

// A level outside the three is shown with the information.
bool TReportFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    static_cast<void>(sourceParent);
    const TReportRow& row = report_.Row(sourceRow);
    const bool known = row.level >= 0 && row.level < kLevels;
    return levels_.at(known ? static_cast<std::size_t>(row.level) : 0) &&
           (text_.isEmpty() || row.message.contains(text_, Qt::CaseInsensitive));
}

} // namespace scrivane
