#include "tabs/ReportTab.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace scrivane {

TReportTab::TReportTab(std::vector<QIcon> levelIcons, QWidget* parent)
    : QWidget(parent), ListViewLog(new QTreeView(this)),
      Model(new TReportModel(std::move(levelIcons), this)) {
    setObjectName(QStringLiteral("TabLog"));
    ListViewLog->setObjectName(QStringLiteral("ListViewLog"));
    ListViewLog->setAccessibleName(tr("Отчёт"));
    Model->setObjectName(QStringLiteral("ReportModel"));
    ListViewLog->setModel(Model);
    ListViewLog->setRootIsDecorated(false);
    ListViewLog->setUniformRowHeights(true);
    ListViewLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewLog->setIconSize(QSize(16, 16));
    // The message column takes the width the line and time columns leave.
    ListViewLog->header()->setStretchLastSection(false);
    ListViewLog->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListViewLog->header()->resizeSection(1, 50);
    ListViewLog->header()->resizeSection(2, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListViewLog);
    Model->Add({tr("Информация"), kNoLine, {}, ReportLevel::Information});
    Model->Add({tr("Предупреждение"), kNoLine, {}, ReportLevel::Warning});
    Model->Add({tr("Ошибка"), kNoLine, {}, ReportLevel::Important});
    connect(ListViewLog, &QTreeView::activated, this, [this](const QModelIndex& index) {
        const int line = Model->Row(index.row()).line;
        if (IsSourceLine(line)) {
            emit LineActivated(line);
        }
    });
}

} // namespace scrivane
