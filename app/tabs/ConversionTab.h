// TabOptimize: the source side (Panel1) and the result side (Panel2) on either side of
// Splitter1, each with its row of buttons above its editor, and the bottom strip (Panel3) with
// "Преобразовать", "Нумерация", "Связать строки" and the gauge at the strip's right edge. Between
// the editors and the strip, the find bar and the status line; above the result editor, the banner
// saying the result is out of date.
#pragma once

#include "editor/CodeEditor.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace scrivane {

class TEntryBanner;
class TEntryList;
class TFindBar;
class TSnapSplitter;

class TConversionTab : public QWidget {
    Q_OBJECT
public:
    TConversionTab(TSannyHighlighter& highlighter, QWidget* parent);

    // How the last command ended, on one line that asks for nothing; the whole text is also the
    // line's tooltip, for when the window is too narrow for it.
    void ShowStatus(const QString& text);
    // "Копировать из:" is greyed, with the reason as its tooltip, when no builder can be reached
    // (`reason` not empty).
    void ShowBuilderReach(const QString& reason);

    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
    TSnapSplitter* Splitter1;
    QPushButton* Button2;
    // Beside "Открыть...": the source files opened last.
    QToolButton* BtnRecent;
    QMenu* RecentMenu;
    QPushButton* Button3;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QMenu* DropdownMenu;
    TCodeEditor* SynEdit1;
    // Beside the source editor: a whole file's entry points; above it, the shown one's origin.
    TEntryList* EntryList1;
    TEntryBanner* EntryBanner1;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* BtnCopyInSB;
    QLabel* ResultOutdated;
    TCodeEditor* SynEdit2;
    TFindBar* FindBar1;
    QPushButton* BtnOptimize;
    QPushButton* BtnStop;
    QCheckBox* ChNumeration;
    QCheckBox* ChLinkLines;
    QProgressBar* Gauge1;
    QLabel* StatusLine;

private:
    QWidget* MakeSourcePanel(TSannyHighlighter& highlighter);
    void AddEntryList(QWidget& panel);
    QWidget* MakeResultPanel(TSannyHighlighter& highlighter);
    QWidget* MakeBottomStrip();
};

} // namespace scrivane
