/*
 * Builds three read-only tables side by side and keeps their height in step with the tab. The
 * constructor makes the models first, then the views that show them, and places everything by
 * fixed coordinates without a layout. The views therefore follow the tab's size through
 * resizeEvent, which changes their heights and leaves positions and widths alone. The models start
 * with their headings and are public, so that rows can be put in from outside.
 */
#include "InfoTab.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTreeView>

namespace scrivane {
namespace {

// Leaves room above the tables for the labels.
constexpr int kTop = 16;
constexpr int kBottomMargin = 4;

// `widths` holds pixel widths in the order of the model's columns.
QTreeView* MakeList(QWidget* parent, const char* name, TStringTableModel* model,
                    const std::vector<int>& widths) {
    auto* view = new QTreeView(parent);
    view->setObjectName(QString::fromLatin1(name));
    // The model has to be set before the widths: until then the header has no sections to resize.
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->header()->setStretchLastSection(false);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        view->header()->resizeSection(static_cast<int>(i), widths[i]);
    }
    return view;
}

} // namespace

TInfoTab::TInfoTab(QWidget* parent)
    : QWidget(parent),
      GlobModel(new TStringTableModel(
          {QStringLiteral("Переменная"), QStringLiteral("size"), QStringLiteral("Номер")}, this)),
      LocModel(
          new TStringTableModel({QStringLiteral("Переменная"), QStringLiteral("Размер")}, this)),
      SlotModel(new TStringTableModel({QStringLiteral("Слот"), QStringLiteral("Занят")}, this)) {
    setObjectName(QStringLiteral("TabInfo"));
    (new QLabel(QStringLiteral("Глобальные переменные:"), this))->move(8, 0);
    (new QLabel(QStringLiteral("Локальные переменные:"), this))->move(192, 0);
    ListViewGlob = MakeList(this, "ListViewGlob", GlobModel, {102, 30, 50});
    ListViewGlob->setGeometry(0, kTop, 190, 279);
    ListViewLoc = MakeList(this, "ListViewLoc", LocModel, {102, 69});
    ListViewLoc->setGeometry(192, kTop, 176, 279);
    ValueListEditor1 = new QTableView(this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setModel(SlotModel);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(18);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValueListEditor1->horizontalHeader()->resizeSection(0, 77);
    ValueListEditor1->horizontalHeader()->resizeSection(1, 62);
    ValueListEditor1->setGeometry(376, kTop, 145, 279);
}

void TInfoTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A tab 299 pixels high gives 299 - 16 - 4 = 279, the height set in the constructor; below 60
    // the tables stay at 40.
    const int height = std::max(40, this->height() - kTop - kBottomMargin);
    for (QWidget* table : {static_cast<QWidget*>(ListViewGlob), static_cast<QWidget*>(ListViewLoc),
                           static_cast<QWidget*>(ValueListEditor1)}) {
        table->resize(table->width(), height);
    }
}

} // namespace scrivane
