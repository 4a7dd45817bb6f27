/*
 * Builds the conversion page: source panel and result panel side by side in a splitter, then the
 * find bar, the status line and the bottom strip. The constructor calls one builder method for
 * each panel and the strip, and these fill the public widget members. Nothing is connected to a
 * button here, so the page only supplies widgets and two methods that update their texts and
 * state. The panels share the helper MakePanel, whose layout order the later insertions depend on.
 */
#include "tabs/ConversionTab.h"

#include "editor/FindBar.h"
#include "entries/EntryBanner.h"
#include "entries/EntryList.h"
#include "tabs/SnapSplitter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace scrivane {
namespace {

// Must hold the lowest control of a row: the source panel's toolbar starts at 5 and is 28 high, so
// it ends at 33.
constexpr int kButtonRowHeight = 39;

// Places the button by fixed coordinates, as the rows have no layout. A longer caption does not
// widen it, so it has to fit the given width.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// A panel: a fixed row for the buttons (placed by the caller) above an editor that follows
// the panel's size.
QWidget* MakePanel(QWidget* parent, const char* name, QWidget** buttonRow, TCodeEditor* editor) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    *buttonRow = new QWidget(panel);
    (*buttonRow)->setObjectName(panel->objectName() + QStringLiteral("Buttons"));
    (*buttonRow)->setFixedHeight(kButtonRowHeight);
    (*buttonRow)->setMinimumWidth(0);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The row takes index 0 and the editor index 1. AddEntryList and MakeResultPanel insert at
    // index 1 to get directly below the buttons.
    layout->addWidget(*buttonRow);
    layout->addWidget(editor, 1);
    editor->setParent(panel);
    return panel;
}

// One line, left-aligned with the bottom strip's buttons; a long text is cut at the window's edge
// instead of widening the window.
QLabel* MakeStatusLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("StatusLine"));
    line->setContentsMargins(6, 2, 7, 0);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Keeps characters such as "<" in a message from being taken for markup.
    line->setTextFormat(Qt::PlainText);
    return line;
}

} // namespace

TConversionTab::TConversionTab(TSannyHighlighter& highlighter, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabOptimize"));
    Panel1 = MakeSourcePanel(highlighter);
    Panel2 = MakeResultPanel(highlighter);
    // Both panels must exist by now, since the splitter is built from them.
    Splitter1 = new TSnapSplitter(Panel1, Panel2, this);
    FindBar1 = new TFindBar(this);
    StatusLine = MakeStatusLine(this);
    Panel3 = MakeBottomStrip();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the splitter has a stretch factor, so extra height goes to the editors while the lines
    // below keep theirs.
    layout->addWidget(Splitter1, 1);
    layout->addWidget(FindBar1);
    layout->addWidget(StatusLine);
    layout->addWidget(Panel3);
    Splitter1->setSizes({272, 256});
}

void TConversionTab::ShowStatus(const QString& text) {
    StatusLine->setText(text);
    // The label may cut a long text, so the tooltip carries it whole. An empty text clears both.
    StatusLine->setToolTip(text);
}

// An empty reason means the tabs can be reached. Any other text disables the button and is added
// to its tooltip, so the user can see why. ToolButton1 must already exist.
void TConversionTab::ShowBuilderReach(const QString& reason) {
    ToolButton1->setEnabled(reason.isEmpty());
    ToolButton1->setToolTip(reason.isEmpty()
                                ? tr("Загрузить в исходный код текст вкладки, открытой в SB")
                                : tr("Вкладки SB недоступны: ") + reason);
}

QWidget* TConversionTab::MakeSourcePanel(TSannyHighlighter& highlighter) {
    // The editor is first a child of the tab; MakePanel then moves it into the panel.
    SynEdit1 = new TCodeEditor(highlighter, {.acceptsFiles = true, .scrollPastEnd = true}, this);
    SynEdit1->setObjectName(QStringLiteral("SynEdit1"));
    SynEdit1->setAccessibleName(tr("Исходный текст"));
    QWidget* row = nullptr;
    QWidget* panel = MakePanel(this, "Panel1", &row, SynEdit1);
    Button2 = MakeButton(row, "Button2", tr("Открыть..."), {0, 7, 67, 21});
    RecentMenu = new QMenu(this);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // Starts at 67, exactly where Button2 ends, so the two look like one split button. It ends at
    // 83, which leaves 5 pixels before Button3 at 88.
    BtnRecent = new QToolButton(row);
    BtnRecent->setObjectName(QStringLiteral("BtnRecent"));
    BtnRecent->setArrowType(Qt::DownArrow);
    BtnRecent->setPopupMode(QToolButton::InstantPopup);
    BtnRecent->setMenu(RecentMenu);
    // The button already draws a down arrow, so the style's own menu indicator would be a second
    // one.
    BtnRecent->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    BtnRecent->setGeometry(67, 7, 16, 21);
    BtnRecent->setToolTip(tr("Недавние файлы"));
    BtnRecent->setAccessibleName(BtnRecent->toolTip());
    Button3 = MakeButton(row, "Button3", tr("Сохранить..."), {88, 7, 73, 21});
    ToolBar1 = new QToolBar(row);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(168, 5, 88, 28);
    ToolBar1->setFocusPolicy(Qt::TabFocus);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    DropdownMenu = new QMenu(this);
    DropdownMenu->setObjectName(QStringLiteral("DropdownMenu"));
    ToolButton1 = new QToolButton(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setText(tr("Копировать из:"));
    ToolButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolButton1->setPopupMode(QToolButton::InstantPopup);
    ToolButton1->setMenu(DropdownMenu);
    ToolButton1->setFixedSize(85, 21);
    ToolButton1->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    ToolButton1->setFocusPolicy(Qt::TabFocus);
    ToolBar1->addWidget(ToolButton1);
    // Sets the first state, enabled with the ordinary tooltip; it has to follow the creation of
    // ToolButton1.
    ShowBuilderReach({});
    // Comes after MakePanel, because it rearranges the layout made there.
    AddEntryList(*panel);
    return panel;
}

// The list of a whole file's entry points at the editor's left, the banner of a shown one above.
void TConversionTab::AddEntryList(QWidget& panel) {
    EntryList1 = new TEntryList(&panel);
    EntryBanner1 = new TEntryBanner(&panel);
    auto* beside = new QSplitter(Qt::Horizontal, &panel);
    beside->setObjectName(QStringLiteral("SplitterEntries"));
    beside->setChildrenCollapsible(false);
    // The cast relies on MakePanel having given the panel a QVBoxLayout; the result is used
    // without a null check.
    auto* layout = qobject_cast<QVBoxLayout*>(panel.layout());
    // The editor leaves the panel's layout before the splitter takes it in. Only the button row is
    // left, so the banner lands at index 1 and the splitter below it.
    layout->removeWidget(SynEdit1);
    beside->addWidget(EntryList1);
    beside->addWidget(SynEdit1);
    // The list keeps stretch 0, so when the window widens the editor takes the extra width.
    beside->setStretchFactor(1, 1);
    beside->setSizes({190, 400});
    layout->insertWidget(1, EntryBanner1);
    layout->addWidget(beside, 1);
}

QWidget* TConversionTab::MakeResultPanel(TSannyHighlighter& highlighter) {
    SynEdit2 = new TCodeEditor(highlighter, {.acceptsFiles = false, .scrollPastEnd = false}, this);
    SynEdit2->setObjectName(QStringLiteral("SynEdit2"));
    SynEdit2->setAccessibleName(tr("Результат"));
    QWidget* row = nullptr;
    QWidget* panel = MakePanel(this, "Panel2", &row, SynEdit2);
    Button1 = MakeButton(row, "Button1", tr("Открыть..."), {0, 7, 67, 20});
    Button4 = MakeButton(row, "Button4", tr("Сохранить..."), {72, 7, 73, 20});
    BtnCopyInSB = MakeButton(row, "BtnCopyInSB", tr("Копировать в SB"), {151, 7, 98, 20});
    BtnCopyInSB->setToolTip(tr("Переключиться в SB, вставить код и сохранить его"));
    ResultOutdated = new QLabel(panel);
    ResultOutdated->setObjectName(QStringLiteral("ResultOutdated"));
    ResultOutdated->setWordWrap(true);
    ResultOutdated->setStyleSheet(QStringLiteral("QLabel { background: #FFE9A8; color: #5A3E00; "
                                                 "border: 1px solid #D9B24C; padding: 3px; }"));
    // Goes between the button row and the editor, which moves from index 1 to 2.
    qobject_cast<QVBoxLayout*>(panel->layout())->insertWidget(1, ResultOutdated);
    return panel;
}

QWidget* TConversionTab::MakeBottomStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel3"));
    strip->setFixedHeight(33);
    BtnOptimize = new QPushButton(tr("Преобразовать"), strip);
    BtnOptimize->setObjectName(QStringLiteral("BtnOptimize"));
    BtnOptimize->setFixedSize(98, 20);
    BtnStop = new QPushButton(tr("Остановить"), strip);
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    BtnStop->setFixedSize(80, 20);
    // Starts disabled, as no run is going when the tab is built.
    BtnStop->setEnabled(false);
    BtnStop->setToolTip(tr("Остановить преобразование; результат останется прежним"));
    ChNumeration = new QCheckBox(tr("Нумерация"), strip);
    ChNumeration->setObjectName(QStringLiteral("ChNumeration"));
    ChNumeration->setFixedHeight(17);
    ChLinkLines = new QCheckBox(tr("Связать строки"), strip);
    ChLinkLines->setObjectName(QStringLiteral("ChLinkLines"));
    ChLinkLines->setFixedHeight(17);
    ChLinkLines->setToolTip(tr("Подсвечивать в другом редакторе строку, связанную со "
                               "строкой курсора"));
    Gauge1 = new QProgressBar(strip);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setAccessibleName(tr("Ход преобразования"));
    // The gauge counts in percent, so values set on it must lie between 0 and 100.
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    // The gauge gives way before the buttons do when the window is narrow.
    Gauge1->setFixedHeight(18);
    // Together with the Preferred policy this lets the gauge shrink to 60 pixels, while the
    // buttons beside it have fixed sizes.
    Gauge1->setMinimumWidth(60);
    Gauge1->setMaximumWidth(241);
    Gauge1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(6, 0, 7, 0);
    layout->setSpacing(0);
    layout->addWidget(BtnOptimize);
    layout->addSpacing(4);
    layout->addWidget(BtnStop);
    layout->addSpacing(24);
    layout->addWidget(ChNumeration);
    layout->addSpacing(12);
    layout->addWidget(ChLinkLines);
    // Takes up the spare width, which keeps the gauge at the right edge and the buttons and check
    // boxes at the left.
    layout->addStretch(1);
    layout->addWidget(Gauge1);
    return strip;
}

} // namespace scrivane
