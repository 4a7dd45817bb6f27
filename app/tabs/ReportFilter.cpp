/*
 * Narrows the report by level and by text: each setter stores its condition and then invalidates
 * the filter, which makes the proxy run filterAcceptsRow on the source rows again.
 */
#include "tabs/ReportFilter.h"

#include "tabs/ReportModel.h"

#include <algorithm>

namespace scrivane {

TReportFilter::TReportFilter(TReportModel& report, QObject* parent)
    : QSortFilterProxyModel(parent), report_(report) {
    setSourceModel(&report);
}

void TReportFilter::ShowLevel(ReportLevel level, bool shown) {
    levels_.at(static_cast<std::size_t>(level)) = shown;
    invalidateRowsFilter();
}

void TReportFilter::SetText(const QString& text) {
    text_ = text;
    invalidateRowsFilter();
}

bool TReportFilter::LevelShown(ReportLevel level) const {
    return levels_.at(static_cast<std::size_t>(level));
}

// True only with no text and all levels on, whatever the rows are.
bool TReportFilter::Open() const {
    return text_.isEmpty() &&
           std::all_of(levels_.begin(), levels_.end(), [](bool on) { return on; });
}

bool TReportFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    static_cast<void>(sourceParent);
    // Reads the row directly, so sourceRow must be a row of report_, which is also the source
    // model.
    const TReportRow& row = report_.Row(sourceRow);
    return LevelShown(row.level) &&
           (text_.isEmpty() || row.message.contains(text_, Qt::CaseInsensitive));
}

} // namespace scrivane
