/*
 * Drives a tab's icon and text colour and its page's font colour from report entries. EntryAdded
 * raises the icon and may start the timer, each tick flips the highlight and the font colour, and
 * PageControl1Change puts everything back once the page is selected. RunStarted resets the font
 * colour alone.
 */
#include "tabs/ReportAlert.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace scrivane {
namespace {

QColor WindowTextColor() {
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace

TReportAlert::TReportAlert(QTabWidget* pages, QWidget* page, std::vector<QIcon> tabImages)
    : QObject(pages), Timer1(new QTimer(this)), pages_(pages), page_(page),
      images_(std::move(tabImages)), fontColor_(WindowTextColor()) {
    setObjectName(QStringLiteral("Alert"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &TReportAlert::Timer1Timer);
    SetImage(kImageTick);
}

void TReportAlert::EntryAdded(ReportLevel level) {
    if (level == ReportLevel::Important) {
        Timer1->start();
        SetImage(kImageImportant);
    } else if (level == ReportLevel::Warning && imageIndex_ == kImageTick) {
        SetImage(kImageWarning);
    }
}

void TReportAlert::Start() {
    // Starting an active QTimer would restart its interval and delay the next tick.
    if (!Timer1->isActive()) {
        Timer1->start();
    }
}

void TReportAlert::Timer1Timer() {
    SetHighlight(!highlighted_);
    SetFontColor(fontColor_ == WindowTextColor() ? QColor(Qt::red) : WindowTextColor());
}

void TReportAlert::PageControl1Change(int index) {
    if (index != pages_->indexOf(page_)) {
        return;
    }
    Timer1->stop();
    SetHighlight(false);
    SetImage(kImageTick);
    SetFontColor(WindowTextColor());
}

void TReportAlert::RunStarted() {
    SetFontColor(WindowTextColor());
}

void TReportAlert::SetImage(int index) {
    imageIndex_ = index;
    // The index is not checked: the icon vector must reach at least index 5, and the constructor
    // already reads index 3.
    pages_->setTabIcon(pages_->indexOf(page_), images_[static_cast<std::size_t>(index)]);
}

void TReportAlert::SetHighlight(bool on) {
    highlighted_ = on;
    // An invalid QColor gives the tab back its default text colour.
    pages_->tabBar()->setTabTextColor(
        pages_->indexOf(page_), on ? QApplication::palette().color(QPalette::Highlight) : QColor());
}

void TReportAlert::SetFontColor(const QColor& color) {
    fontColor_ = color;
    // Reaches the page's descendants that exist now; one added later keeps its own palette until
    // the next call.
    for (QWidget* widget : page_->findChildren<QWidget*>()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::WindowText, color);
        widget->setPalette(palette);
    }
}

} // namespace scrivane
