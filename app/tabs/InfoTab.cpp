/*
 * Builds a page of three read-only tables above a scrolling picture. The constructor creates the
 * models and the picture first, then the views that show them, and ends with a grid that places
 * everything; it gives the models their headers but no rows. The helpers make the tree lists, the
 * captions and the pane that joins the picture to its legend. The objects hang below the tab in
 * Qt's parent tree, so they are deleted with it.
 */
#include "tabs/InfoTab.h"

#include "changes/SlotPicture.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace scrivane {
namespace {

// The tables share the width in the proportions of their start widths: 190, 176 and 145 pixels.
constexpr int kGlobStretch = 190;
constexpr int kLocStretch = 176;
constexpr int kSlotStretch = 145;
// Under the tables, the slot picture takes a third of the height.
constexpr int kTablesStretch = 2;
constexpr int kPictureStretch = 1;

// The name column takes the width the other columns leave.
QTreeView* MakeList(QWidget* parent, const char* name, TStringTableModel* model,
                    const std::vector<int>& widths) {
    auto* view = new QTreeView(parent);
    view->setObjectName(QString::fromLatin1(name));
    // The model has to be set before the header calls below: the header has no sections to size
    // until it knows the model's columns.
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A tree view's header stretches its last section by default; left on, that column would not
    // keep the width set below.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Starts at 1 because column 0 stretches, so the first width has no effect: of {102, 30, 50},
    // only 30 and 50 are applied, to columns 1 and 2.
    for (std::size_t i = 1; i < widths.size(); ++i) {
        view->header()->resizeSection(static_cast<int>(i), widths[i]);
    }
    return view;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, int indent) {
    auto* label = new QLabel(text, parent);
    label->setIndent(indent);
    // The fixed height keeps spare height out of the caption rows of the grid.
    label->setFixedHeight(16);
    return label;
}

// The picture scrolls under its legend, which wraps to the width.
QWidget* MakePicturePane(QWidget* parent, TSlotPicture* picture) {
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("SlotPane"));
    auto* legend = new QLabel(TSlotPicture::LegendHtml(), pane);
    legend->setObjectName(QStringLiteral("SlotLegend"));
    legend->setWordWrap(true);
    auto* scroll = new QScrollArea(pane);
    scroll->setObjectName(QStringLiteral("SlotScroll"));
    // The name is copied once, so the picture must already have its accessible name when it is
    // passed in.
    scroll->setAccessibleName(picture->accessibleName());
    // The picture is resized to the viewport's width, which is why it can do without a horizontal
    // scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership here: the picture, created as a child of the tab, is
    // reparented.
    scroll->setWidget(picture);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(legend);
    layout->addWidget(scroll, 1);
    return pane;
}

} // namespace

// SlotPicture has to be initialised before SlotPane, whose helper already uses it; the order of
// the declarations in the class decides this, so keep it.
TInfoTab::TInfoTab(QWidget* parent)
    : QWidget(parent),
      GlobModel(new TStringTableModel({tr("Переменная"), tr("size"), tr("Номер")}, this)),
      LocModel(new TStringTableModel({tr("Переменная"), tr("Размер")}, this)),
      SlotModel(new TStringTableModel({tr("Слот"), tr("Занят")}, this)),
      SlotPicture(new TSlotPicture(this)), SlotPane(MakePicturePane(this, SlotPicture)) {
    setObjectName(QStringLiteral("TabInfo"));
    GlobModel->setObjectName(QStringLiteral("GlobModel"));
    LocModel->setObjectName(QStringLiteral("LocModel"));
    SlotModel->setObjectName(QStringLiteral("SlotModel"));
    ListViewGlob = MakeList(this, "ListViewGlob", GlobModel, {102, 30, 50});
    ListViewGlob->setAccessibleName(tr("Глобальные переменные"));
    ListViewLoc = MakeList(this, "ListViewLoc", LocModel, {102, 69});
    ListViewLoc->setAccessibleName(tr("Локальные переменные"));
    ValueListEditor1 = new QTableView(this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setAccessibleName(tr("Слоты"));
    ValueListEditor1->setModel(SlotModel);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(18);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValueListEditor1->horizontalHeader()->resizeSection(0, 77);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    layout->addWidget(MakeCaption(this, tr("Глобальные переменные:"), 8), 0, 0);
    layout->addWidget(MakeCaption(this, tr("Локальные переменные:"), 0), 0, 1);
    layout->addWidget(ListViewGlob, 1, 0);
    layout->addWidget(ListViewLoc, 1, 1);
    layout->addWidget(ValueListEditor1, 1, 2);
    layout->addWidget(MakeCaption(this, tr("Карта слотов:"), 8), 2, 0, 1, 3);
    layout->addWidget(SlotPane, 3, 0, 1, 3);
    // Only the table and picture rows stretch, 2 to 1; the caption rows 0 and 2 keep their fixed
    // height.
    layout->setRowStretch(1, kTablesStretch);
    layout->setRowStretch(3, kPictureStretch);
    layout->setColumnStretch(0, kGlobStretch);
    layout->setColumnStretch(1, kLocStretch);
    layout->setColumnStretch(2, kSlotStretch);
}

} // namespace scrivane
