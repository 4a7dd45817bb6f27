/*
 * Shows the report in a list under a bar of filter controls and lets the user step through its
 * important rows. Rows go from Model through Filter to ListViewLog, while the level buttons and
 * the text field change Filter, whose signals refresh the count label. View rows are therefore
 * Filter rows and must be mapped to the source before Model is asked about them. A legend of
 * sample rows fills the list until the model is reset, and stepping ignores it.
 */
#include "tabs/ReportTab.h"

#include "tabs/ReportFilter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace scrivane {
namespace {

QToolButton* MakeToolButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TReportTab::TReportTab(const std::vector<QIcon>& levelIcons, QWidget* parent)
    : QWidget(parent), ListViewLog(new QTreeView(this)), Model(new TReportModel(levelIcons, this)),
      Filter(new TReportFilter(*Model, this)) {
    setObjectName(QStringLiteral("TabLog"));
    ListViewLog->setObjectName(QStringLiteral("ListViewLog"));
    ListViewLog->setAccessibleName(tr("Отчёт"));
    Model->setObjectName(QStringLiteral("ReportModel"));
    Filter->setObjectName(QStringLiteral("ReportFilter"));
    // The view gets the proxy, not Model, so its indexes, the current one included, count only the
    // rows let through.
    ListViewLog->setModel(Filter);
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
    layout->setSpacing(0);
    // The bar's controls connect to Filter, which must exist by now.
    layout->addWidget(MakeFilterBar(levelIcons));
    layout->addWidget(ListViewLog, 1);
    // One sample row for each level, without line or time. They are added before the connections
    // below, so they do not trigger UpdateShown.
    Model->Add({tr("Информация"), kNoLine, {}, ReportLevel::Information});
    Model->Add({tr("Предупреждение"), kNoLine, {}, ReportLevel::Warning});
    Model->Add({tr("Ошибка"), kNoLine, {}, ReportLevel::Important});
    // Clearing the model removes the sample rows, and from then on important rows are real entries
    // that can be stepped to.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] { legend_ = false; });
    connect(Filter, &QAbstractItemModel::modelReset, this, &TReportTab::UpdateShown);
    connect(Filter, &QAbstractItemModel::layoutChanged, this, &TReportTab::UpdateShown);
    connect(Filter, &QAbstractItemModel::rowsInserted, this, &TReportTab::UpdateShown);
    connect(Filter, &QAbstractItemModel::rowsRemoved, this, &TReportTab::UpdateShown);
    connect(ListViewLog, &QTreeView::activated, this, [this](const QModelIndex& index) {
        // The activated index belongs to the proxy. If the filter shows only source rows 4 and 9,
        // activating the second gives proxy row 1, which maps to source row 9.
        const int line = Model->Row(Filter->mapToSource(index).row()).line;
        if (IsSourceLine(line)) {
            emit LineActivated(line);
        }
    });
}

QWidget* TReportTab::MakeFilterBar(const std::vector<QIcon>& levelIcons) {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ReportFilterBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    // The bar is cut at the window's edge rather than keep the window from narrowing.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const std::array<QString, 3> captions = {tr("Информация"), tr("Предупреждения"), tr("Важные")};
    const std::array<QString, 3> tips = {tr("Показывать информационные сообщения"),
                                         tr("Показывать предупреждения"),
                                         tr("Показывать важные сообщения")};
    const std::array<const char*, 3> names = {"BtnShowInfo", "BtnShowWarnings", "BtnShowImportant"};
    // The position in the arrays is cast to ReportLevel, so captions, tips, names and icons must
    // all follow the order of that enum's values.
    for (std::size_t level = 0; level < BtnShowLevel.size(); ++level) {
        QToolButton* button =
            MakeToolButton(bar, names.at(level), captions.at(level), tips.at(level));
        if (level < levelIcons.size()) {
            button->setIcon(levelIcons.at(level));
        }
        button->setCheckable(true);
        // Checked before the connection is made, so no signal reaches the filter; the state
        // matches the filter's own start, with every level shown.
        button->setChecked(true);
        connect(button, &QToolButton::toggled, this,
                [this, level](bool on) { Filter->ShowLevel(static_cast<ReportLevel>(level), on); });
        layout->addWidget(button);
        BtnShowLevel.at(level) = button;
    }
    EdFilterText = new QLineEdit(bar);
    EdFilterText->setObjectName(QStringLiteral("EdFilterText"));
    EdFilterText->setPlaceholderText(tr("Фильтр по тексту"));
    EdFilterText->setAccessibleName(EdFilterText->placeholderText());
    EdFilterText->setClearButtonEnabled(true);
    // Filters again on each change of the text, including one made by the clear button.
    connect(EdFilterText, &QLineEdit::textChanged, Filter, &TReportFilter::SetText);
    layout->addWidget(EdFilterText, 1);
    LblShown = new QLabel(bar);
    LblShown->setObjectName(QStringLiteral("LblShown"));
    LblShown->hide();
    layout->addWidget(LblShown);
    BtnPreviousImportant = MakeToolButton(bar, "BtnPreviousImportant", tr("Предыдущее важное"),
                                          tr("Предыдущее важное сообщение (Shift+F6)"));
    BtnNextImportant = MakeToolButton(bar, "BtnNextImportant", tr("Следующее важное"),
                                      tr("Следующее важное сообщение (F6)"));
    for (QToolButton* button : {BtnPreviousImportant, BtnNextImportant}) {
        // Both buttons share one handler; the direction is captured by value, separately for each.
        const bool forward = button == BtnNextImportant;
        connect(button, &QToolButton::clicked, this, [this, forward] {
            if (!StepToImportant(forward)) {
                QApplication::beep();
            }
        });
        layout->addWidget(button);
    }
    return bar;
}

void TReportTab::UpdateShown() {
    LblShown->setVisible(!Filter->Open());
    //: %1: the report's rows the filter shows, %2: all its rows
    LblShown->setText(tr("Показано: %1 из %2").arg(Filter->rowCount()).arg(Model->rowCount()));
}

// Moves the current row to the next or previous important row that the filter shows, wrapping
// round at the ends. Returns nothing, and leaves the current row alone, while the legend is shown
// or when no such row is visible.
std::optional<TImportantEntry> TReportTab::StepToImportant(bool forward) {
    const int rows = Filter->rowCount();
    if (legend_ || rows == 0) {
        return std::nullopt;
    }
    // Collects proxy rows in ascending order, which the binary searches below depend on.
    std::vector<int> important;
    for (int row = 0; row < rows; ++row) {
        if (Model->Row(Filter->mapToSource(Filter->index(row, 0)).row()).level ==
            ReportLevel::Important) {
            important.push_back(row);
        }
    }
    if (important.empty()) {
        return std::nullopt;
    }
    const QModelIndex current = ListViewLog->currentIndex();
    std::size_t at = 0;
    // With no current row, stepping forward begins at the first important row and stepping back at
    // the last.
    if (!current.isValid()) {
        at = forward ? 0 : important.size() - 1;
    } else if (forward) {
        // Looks for the first important row strictly after the current one, which itself need not
        // be important. With important rows 2, 5 and 9, row 5 or 7 leads to 9, and row 9 wraps to
        // 2.
        const auto after = std::upper_bound(important.begin(), important.end(), current.row());
        at = after == important.end() ? 0 : static_cast<std::size_t>(after - important.begin());
    } else {
        // Finds the first important row not before the current one and takes the one ahead of it.
        // With rows 2, 5 and 9, row 7 leads to 5, row 5 to 2, and row 2 wraps to 9.
        const auto before = std::lower_bound(important.begin(), important.end(), current.row());
        at = before == important.begin() ? important.size() - 1
                                         : static_cast<std::size_t>(before - important.begin()) - 1;
    }
    const QModelIndex found = Filter->index(important.at(at), 0);
    ListViewLog->setCurrentIndex(found);
    ListViewLog->scrollTo(found, QAbstractItemView::PositionAtCenter);
    // The row returned is the one in Model, not in the view, followed by the position counted from
    // 1 and the total: stopping at 5 among 2, 5 and 9 gives 2 and 3.
    return TImportantEntry{Filter->mapToSource(found).row(), static_cast<int>(at) + 1,
                           static_cast<int>(important.size())};
}

// Makes sense only after StepToImportant has found nothing: it searches the whole Model, and an
// important row there is taken to be hidden without asking the filter. The legend's sample row
// does not count.
QString TReportTab::NoImportantReason() const {
    if (!legend_) {
        for (int row = 0; row < Model->rowCount(); ++row) {
            if (Model->Row(row).level == ReportLevel::Important) {
                return tr("Важные сообщения скрыты фильтром отчёта");
            }
        }
    }
    return tr("В отчёте нет важных сообщений");
}

} // namespace scrivane
