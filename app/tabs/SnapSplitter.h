// Splitter1: moves the right panel's width at once while dragged; the left panel keeps at least
// 30 pixels, and a right panel dragged to 30 pixels or less snaps shut. When the splitter is
// resized, both panels keep their share of its width, as last set by a drag or SetRightWidth.
#pragma once

#include <QSplitter>

namespace scrivane {

class TSnapSplitter : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kSnapWidth = 30;

    TSnapSplitter(QWidget* left, QWidget* right, QWidget* parent);

    [[nodiscard]] int RightWidth() const { return sizes().value(1); }
    void SetRightWidth(int width);
    // The right panel's part of the two panels' width, from 0 to 1.
    [[nodiscard]] double RightShare() const { return rightShare_; }
    void SetRightShare(double share);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Snap();
    void RememberShare();
    void ApplyShare();

    // As the form places the panels at first.
    double rightShare_ = 0.5;
};

} // namespace scrivane
