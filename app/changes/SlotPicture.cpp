/*
 * Draws a wrapped grid of coloured cells and explains each in a tooltip. New cells and their
 * budget arrive together, then the widget is resized and repainted. Painting, height and hit
 * testing share one column count derived from the width, so a cell is found where it was drawn.
 * Colours and names come from one table, which also feeds the legend.
 */
#include "changes/SlotPicture.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <array>

namespace scrivane {
namespace {

constexpr int kCell = 12;
// A cell and the 3-pixel gap after it, 15 pixels in all.
constexpr int kStep = kCell + 3;
constexpr int kMargin = 4;

struct KindLook {
    SlotHolderKind kind;
    QColor colour;
    const char* name; // translated when shown
};

// The one translation context of this file's texts, with the table of them that it translates.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SlotPicture)
public:
    // The legend follows this order, and the last entry doubles as the fallback for a kind not
    // listed, so Free has to stay last.
    static inline const std::array<KindLook, 6> kLooks = {{
        {SlotHolderKind::Local, QColor(0x4A, 0x90, 0xD9), QT_TR_NOOP("локальная")},
        {SlotHolderKind::LocalArray, QColor(0x9B, 0xC8, 0xF0), QT_TR_NOOP("локальный массив")},
        {SlotHolderKind::Global, QColor(0xE0, 0x8A, 0x1E), QT_TR_NOOP("глобальная")},
        {SlotHolderKind::GlobalArray, QColor(0xF3, 0xC9, 0x8B), QT_TR_NOOP("глобальный массив")},
        {SlotHolderKind::Timer, QColor(0x8E, 0x5C, 0xC2), QT_TR_NOOP("таймер")},
        {SlotHolderKind::Free, QColor(0xE6, 0xE6, 0xE6), QT_TR_NOOP("свободен")},
    }};
};

const QColor kBeyondBudget(0xD0, 0x10, 0x10);

const KindLook& LookOf(SlotHolderKind kind) {
    for (const KindLook& look : Texts::kLooks) {
        if (look.kind == kind) {
            return look;
        }
    }
    return Texts::kLooks.back();
}

} // namespace

TSlotPicture::TSlotPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SlotPicture"));
    setAccessibleName(tr("Карта слотов"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TSlotPicture::SetCells(std::vector<TSlotCell> cells, int budget) {
    // Set before the geometry calls below, since the height is worked out from the number of
    // cells.
    cells_ = std::move(cells);
    budget_ = budget;
    updateGeometry();
    // A scroll area learns of a new height only from a resize of its widget, not from
    // updateGeometry: without this the picture would scroll only after the window was resized.
    resize(width(), heightForWidth(width()));
    update();
}

// A thread's timer slots lie past its budget but are its own.
bool TSlotPicture::BeyondBudget(int slot) const {
    // With a budget of 32, slot 31 is within it, a local in slot 32 is beyond it, and a timer in
    // slot 33 is not.
    return slot >= budget_ && Cell(slot).kind != SlotHolderKind::Timer;
}

QColor TSlotPicture::KindColour(SlotHolderKind kind) {
    return LookOf(kind).colour;
}

QString TSlotPicture::LegendHtml() {
    QString html;
    for (const KindLook& look : Texts::kLooks) {
        html += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2 ")
                    .arg(look.colour.name(), Texts::tr(look.name));
    }
    return html + QStringLiteral("<span style=\"color:%1\">&#9633;</span>&nbsp;%2")
                      .arg(kBeyondBudget.name(), Texts::tr("вне слотов скрипта"));
}

int TSlotPicture::Columns(int width) const {
    // At least one column even when the widget is narrower than a cell, because callers divide by
    // this count.
    return std::max(1, (width - 2 * kMargin) / kStep);
}

int TSlotPicture::heightForWidth(int width) const {
    const int columns = Columns(width);
    // Rounds up to whole rows: 33 cells in 16 columns give 48 / 16 = 3 rows and a height of 8 + 45
    // = 53. With no cells there are 0 rows and only the margins remain.
    const int rows = (Cells() + columns - 1) / columns;
    return 2 * kMargin + rows * kStep;
}

QSize TSlotPicture::sizeHint() const {
    // Room for exactly 16 columns: 8 + 240 = 248 pixels, which Columns turns back into 16.
    const int width = 2 * kMargin + 16 * kStep;
    return {width, heightForWidth(width)};
}

QRect TSlotPicture::CellRect(int slot) const {
    const int columns = Columns(width());
    return {kMargin + (slot % columns) * kStep, kMargin + (slot / columns) * kStep, kCell, kCell};
}

int TSlotPicture::SlotAt(QPoint point) const {
    const int columns = Columns(width());
    const int column = (point.x() - kMargin) / kStep;
    const int row = (point.y() - kMargin) / kStep;
    // Division rounds towards zero, so a point at x = 1 would give column 0; the margins are
    // therefore tested on the point itself. A column past the last would otherwise count as a cell
    // of the next row.
    if (point.x() < kMargin || point.y() < kMargin || column >= columns) {
        return -1;
    }
    const int slot = row * columns + column;
    // The gaps belong to no slot: x = 17 gives column 0, but that cell covers only 4 to 15, so the
    // answer is -1.
    return slot < Cells() && CellRect(slot).contains(point) ? slot : -1;
}

QString TSlotPicture::CellTip(int slot) const {
    const TSlotCell& cell = cells_.at(static_cast<std::size_t>(slot));
    //: %1: the slot's number; %2: what holds it, such as "глобальная" or "свободен"
    QString tip = Texts::tr("Слот %1: %2").arg(slot).arg(Texts::tr(LookOf(cell.kind).name));
    if (!cell.name.isEmpty()) {
        // Joined on rather than passed through arg, so a percent sign in the name is not taken for
        // a placeholder.
        tip += QStringLiteral(" ") + cell.name;
    }
    if (BeyondBudget(slot)) {
        //: %1: how many slots the script can use, 32 for a thread or 1024 for a mission
        tip += Texts::tr(" (вне слотов скрипта: их %1)").arg(budget_);
    }
    return tip;
}

void TSlotPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    for (int slot = 0; slot < Cells(); ++slot) {
        const QRect cell = CellRect(slot);
        // Only cells touching the exposed area, widened by 2 pixels, are painted.
        if (!cell.intersects(exposed.adjusted(-2, -2, 2, 2))) {
            continue;
        }
        painter.fillRect(cell, KindColour(cells_[static_cast<std::size_t>(slot)].kind));
        if (BeyondBudget(slot)) {
            painter.setPen(QPen(kBeyondBudget, 2));
            // Pulled in by a pixel so that the 2-pixel pen stays inside the cell's 12 pixels and
            // leaves the gap clear. No brush is set, so the fill stays visible.
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

bool TSlotPicture::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const int slot = SlotAt(help->pos());
    if (slot < 0) {
        // Over a gap or margin the tooltip of the cell just left must not linger.
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), CellTip(slot), this);
    }
    return true;
}

} // namespace scrivane
