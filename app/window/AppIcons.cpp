/*
 * Draws the program's icons and the About picture in code. Each Draw function paints on a 16 by 16
 * grid; DrawnAt scales that grid to one pixel size and Drawn gathers several sizes into an icon.
 * The two image lists mix these with the style's standard icons, and the application's drawing is
 * used again inside the logo. All of it needs a running QApplication.
 */
#include "window/AppIcons.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>

namespace scrivane {
namespace {

QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Every drawing is made on a 16 by 16 grid and scaled to `size`.
template <typename Draw>
QPixmap DrawnAt(Draw draw, int size) {
    QPixmap pixmap = Canvas(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    painter.end();
    return pixmap;
}

template <typename Draw>
QIcon Drawn(Draw draw) {
    QIcon icon;
    // Each size is drawn afresh from the shapes instead of being scaled from one bitmap, so edges
    // stay sharp.
    for (const int size : {16, 24, 32, 48}) {
        icon.addPixmap(DrawnAt(draw, size));
    }
    return icon;
}

void DrawTick(QPainter& p) {
    // The pen's width is in grid units too: 3 is 3 pixels at size 16 and 9 pixels at size 48.
    QPen pen(QColor(0xF0, 0x8C, 0x00), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

void DrawGear(QPainter& p) {
    const QColor steel(0x5A, 0x6E, 0x8C);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    // Turning needs the origin at the centre of the grid. The eight turns of 45 degrees add up to
    // a full circle, but the shift stays on the painter, so anything drawn after the gear would be
    // displaced.
    p.translate(8, 8);
    for (int tooth = 0; tooth < 8; ++tooth) {
        // A tooth spans 4 to 7.5 units from the centre. The disc of radius 5.2 drawn afterwards
        // covers its root, so no gap shows between them.
        p.drawRect(QRectF(-1.5, -7.5, 3.0, 3.5));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5.2, 5.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 2.0, 2.0);
}

// Draws an arrow pointing right with whatever pen and brush the caller has set. The corners are
// fractions of `box`, so the shape stretches with it; in a box of 16 by 16 at the origin the tip
// is at (13.76, 8).
void DrawArrow(QPainter& p, const QRectF& box) {
    QPainterPath arrow;
    const double w = box.width();
    const double h = box.height();
    const double x = box.left();
    const double y = box.top();
    arrow.moveTo(x + 0.18 * w, y + 0.40 * h);
    arrow.lineTo(x + 0.52 * w, y + 0.40 * h);
    arrow.lineTo(x + 0.52 * w, y + 0.20 * h);
    arrow.lineTo(x + 0.86 * w, y + 0.50 * h);
    arrow.lineTo(x + 0.52 * w, y + 0.80 * h);
    arrow.lineTo(x + 0.52 * w, y + 0.60 * h);
    arrow.lineTo(x + 0.18 * w, y + 0.60 * h);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void DrawGreenSquareArrow(QPainter& p) {
    p.setPen(QPen(QColor(0x1E, 0x6E, 0x1E), 1.0));
    QLinearGradient fill(0, 0, 0, 16);
    fill.setColorAt(0, QColor(0x5C, 0xC8, 0x5C));
    fill.setColorAt(1, QColor(0x22, 0x8B, 0x22));
    p.setBrush(fill);
    // The inset of half a unit keeps the outline, one unit wide, wholly inside the grid; at 0 its
    // outer half would be cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    DrawArrow(p, QRectF(0, 0, 16, 16));
}

void DrawSheet(QPainter& p, const QRectF& sheet) {
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xC0), 0.7));
    // The ruled lines are 2 units apart and stop 1 unit above the lower edge. A sheet from 1.5 to
    // 12 gets lines at 4, 6, 8 and 10.
    for (int row = 0; sheet.top() + 2.5 + 2.0 * row < sheet.bottom() - 1; ++row) {
        const double y = sheet.top() + 2.5 + 2.0 * row;
        p.drawLine(QPointF(sheet.left() + 1.5, y), QPointF(sheet.right() - 1.5, y));
    }
}

void DrawApplication(QPainter& p) {
    // Later shapes cover earlier ones: the second sheet overlaps the first, and the arrow lies on
    // both.
    DrawSheet(p, QRectF(1.5, 1.5, 8, 10.5));
    DrawSheet(p, QRectF(6.5, 4.0, 8, 10.5));
    p.setPen(QPen(QColor(0x10, 0x60, 0x10), 0.6));
    p.setBrush(QColor(0x2E, 0xB0, 0x2E));
    // The box starts left of the grid, but the arrow itself begins 0.18 of the width in, at 1.66,
    // and so is not cut off.
    DrawArrow(p, QRectF(-0.5, 5.5, 12, 10));
}

} // namespace

// The icons carry no names, only their position in the list, so inserting or reordering them
// changes what every index gives.
std::vector<QIcon> MakeImageList1() {
    QStyle* style = QApplication::style();
    return {style->standardIcon(QStyle::SP_MessageBoxInformation),
            style->standardIcon(QStyle::SP_MessageBoxWarning),
            style->standardIcon(QStyle::SP_MessageBoxCritical), Drawn(DrawTick)};
}

std::vector<QIcon> MakeImageList2() {
    QStyle* style = QApplication::style();
    return {Drawn(DrawGreenSquareArrow),
            style->standardIcon(QStyle::SP_MessageBoxInformation),
            Drawn(DrawGear),
            Drawn(DrawTick),
            style->standardIcon(QStyle::SP_MessageBoxWarning),
            style->standardIcon(QStyle::SP_MessageBoxCritical)};
}

QIcon ApplicationIcon() {
    return Drawn(DrawApplication);
}

// Draws at exactly `size` pixels, where an icon would hand out one of its four prepared sizes.
QPixmap ApplicationIconPixmap(int size) {
    return DrawnAt(DrawApplication, size);
}

QColor AboutBackground() {
    return {129, 214, 245};
}

QPixmap AboutLogo() {
    QPixmap logo(640, 480);
    logo.fill(AboutBackground());
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(96);
    font.setBold(true);
    p.setFont(font);
    const QRect band(0, 80, 640, 150);
    p.setPen(QColor(40, 120, 170, 120));
    // The shadow: the same word 5 pixels to the right and down, half transparent, drawn first so
    // that the main text covers it.
    p.drawText(band.translated(5, 5), Qt::AlignCenter, QStringLiteral("Scrivane"));
    QLinearGradient ink(0, band.top(), 0, band.bottom());
    ink.setColorAt(0, QColor(20, 70, 140));
    ink.setColorAt(1, QColor(10, 40, 90));
    // Text is filled with the pen's brush, which is how the gradient gets into the letters.
    p.setPen(QPen(QBrush(ink), 1));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Scrivane"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(20);
    p.setFont(small);
    p.setPen(QColor(20, 70, 140));
    p.drawText(QRect(0, 225, 640, 40), Qt::AlignCenter, QStringLiteral("SB → CLEO"));
    // Puts the 16-unit drawing at 566, 206 and enlarges it to 56 pixels (16 times 3.5). The
    // painter keeps this transform, so anything added in logo coordinates belongs before this
    // line.
    p.translate(566, 206);
    p.scale(3.5, 3.5);
    DrawApplication(p);
    return logo;
}

} // namespace scrivane
