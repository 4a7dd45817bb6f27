// The report alert: the report tab's image (3 tick, 4 warnings, 5 important), its highlight,
// the report page's font colour and Timer1 form one small state machine. Only selecting the
// report tab ends it; a new run does not. The page's text is red only while the alert blinks:
// ending the alert and starting a run bring back the window-text colour, so that a clean run is
// never shown in the alert's colour.
#pragma once

#include "ConversionHost.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <vector>

class QTabWidget;
class QTimer;
class QWidget;

namespace scrivane {

class TReportAlert : public QObject {
    Q_OBJECT
public:
    static constexpr int kImageTick = 3;
    static constexpr int kImageWarning = 4;
    static constexpr int kImageImportant = 5;

    // `page` is the report page, already one of `pages`: its tab shows the alert, and its font
    // colour is what the ticks toggle.
    TReportAlert(QTabWidget* pages, QWidget* page, std::vector<QIcon> tabImages);

    QTimer* Timer1;

    // The tab effects of one report entry of `level`.
    void EntryAdded(ReportLevel level);
    // A mission started inside a mission: blink without touching the image.
    void Start();
    void Timer1Timer();
    void PageControl1Change(int index);
    // A run starts: its rows start in the window-text colour; a running alert goes on.
    void RunStarted();

    [[nodiscard]] int ImageIndex() const { return imageIndex_; }
    [[nodiscard]] bool Highlighted() const { return highlighted_; }
    [[nodiscard]] QColor FontColor() const { return fontColor_; }

private:
    void SetImage(int index);
    void SetHighlight(bool on);
    void SetFontColor(const QColor& color);

    QTabWidget* pages_;
    QWidget* page_;
    std::vector<QIcon> images_;
    int imageIndex_ = kImageTick;
    bool highlighted_ = false;
    QColor fontColor_;
};

} // namespace scrivane
