// Splitter1: moves the right panel's width at once while dragged; the left panel keeps at least
// 30 pixels, and a right panel dragged to 30 pixels or less snaps shut.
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

private:
    void Snap();
};

} // namespace scrivane
