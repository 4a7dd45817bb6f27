/*
 * Lays two panels side by side and closes the right one when it gets too narrow, after a drag as
 * well as after a width set in code.
 */
#include "SnapSplitter.h"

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
    connect(this, &QSplitter::splitterMoved, this, &TSnapSplitter::Snap);
}

void TSnapSplitter::SetRightWidth(int width) {
    const int total = sizes().value(0) + sizes().value(1);
    setSizes({std::max(kSnapWidth, total - width), width});
    // setSizes does not emit splitterMoved, so the snap has to be called here.
    Snap();
}

void TSnapSplitter::Snap() {
    const QList<int> now = sizes();
    // Sizes 400 and 25 become 425 and 0; a panel already closed is left alone.
    if (now.value(1) > 0 && now.value(1) <= kSnapWidth) {
        setSizes({now.value(0) + now.value(1), 0});
    }
}

} // namespace scrivane
