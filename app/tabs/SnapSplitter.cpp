/*
 * Holds two panels side by side and keeps the right one's share of their joint width in
 * rightShare_. A drag or SetRightWidth first snaps and then stores the share; a resize only reads
 * it back.
 */
#include "tabs/SnapSplitter.h"

#include <algorithm>
#include <cmath>

namespace scrivane {

TSnapSplitter::TSnapSplitter(QWidget* left, QWidget* right, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("Splitter1"));
    setHandleWidth(3);
    setOpaqueResize(true);
    setChildrenCollapsible(true);
    addWidget(left);
    addWidget(right);
    left->setMinimumWidth(kSnapWidth);
    right->setMinimumWidth(1);
    setCollapsible(0, false);
    setCollapsible(1, true);
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    // setSizes does not send splitterMoved, so Snap cannot set this off again, and SetRightWidth
    // has to take both steps itself.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        Snap();
        RememberShare();
    });
}

void TSnapSplitter::SetRightWidth(int width) {
    const int total = sizes().value(0) + sizes().value(1);
    setSizes({std::max(kSnapWidth, total - width), width});
    Snap();
    RememberShare();
}

void TSnapSplitter::RememberShare() {
    const int total = sizes().value(0) + sizes().value(1);
    if (total > 0) {
        rightShare_ = static_cast<double>(sizes().value(1)) / total;
    }
}

void TSnapSplitter::SetRightShare(double share) {
    rightShare_ = std::clamp(share, 0.0, 1.0);
    ApplyShare();
}

void TSnapSplitter::ApplyShare() {
    const int total = sizes().value(0) + sizes().value(1);
    if (total <= 0) {
        return;
    }
    // With a share of 0.25 and 600 pixels the right panel gets 150. The rounded width is not
    // stored back, so repeated resizes do not drift.
    const auto right = static_cast<int>(std::lround(rightShare_ * total));
    setSizes({std::max(kSnapWidth, total - right), right});
}

void TSnapSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    ApplyShare();
}

void TSnapSplitter::Snap() {
    const QList<int> now = sizes();
    // Widths of 500 and 20 become 520 and 0.
    if (now.value(1) > 0 && now.value(1) <= kSnapWidth) {
        setSizes({now.value(0) + now.value(1), 0});
    }
}

} // namespace scrivane
