// The program's pictures: the platform's own information, warning and critical icons for the
// three report levels, and our own drawings of the tick, the gear, the green arrow, the
// application icon and the About logo.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

namespace scrivane {

// ImageList1: one icon per ReportLevel, in its order, then the tick.
std::vector<QIcon> MakeImageList1();
// ImageList2: arrow, information, gear, tick, warning, critical (the tab images).
std::vector<QIcon> MakeImageList2();

QIcon ApplicationIcon();
// The application icon drawn at `size` by `size` pixels, for the desktop's icon theme.
QPixmap ApplicationIconPixmap(int size);
// 640 x 480: the program's name as a logo on the About window's light blue.
QPixmap AboutLogo();
QColor AboutBackground();

} // namespace scrivane
