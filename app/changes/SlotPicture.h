// The slot map as a picture: a small cell per slot from 0, coloured by what holds it and wrapped
// to the width; slots at or beyond the script's budget (32 in a thread, 1024 in a mission) get a
// red outline, apart from a thread's timer slots (32@ and 33@), which are its own. A cell's tooltip
// names its holder. Nothing is drawn before a run has delivered.
#pragma once

#include "ConversionHost.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace scrivane {

struct TSlotCell {
    SlotHolderKind kind = SlotHolderKind::Free;
    QString name;
};

class TSlotPicture : public QWidget {
    Q_OBJECT
public:
    explicit TSlotPicture(QWidget* parent);

    // One cell per slot from 0; `budget` is the first slot the script cannot use.
    void SetCells(std::vector<TSlotCell> cells, int budget);
    [[nodiscard]] int Cells() const { return static_cast<int>(cells_.size()); }
    [[nodiscard]] const TSlotCell& Cell(int slot) const {
        return cells_.at(static_cast<std::size_t>(slot));
    }
    // Where a slot's cell lies, its outline included.
    [[nodiscard]] QRect CellRect(int slot) const;
    [[nodiscard]] QString CellTip(int slot) const;
    [[nodiscard]] static QColor KindColour(SlotHolderKind kind);
    // The legend's text: a coloured square and the name of each kind, and the outline's meaning.
    [[nodiscard]] static QString LegendHtml();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] int Columns(int width) const;
    [[nodiscard]] int SlotAt(QPoint point) const;
    [[nodiscard]] bool BeyondBudget(int slot) const;

    std::vector<TSlotCell> cells_;
    int budget_ = 0;
};

} // namespace scrivane
