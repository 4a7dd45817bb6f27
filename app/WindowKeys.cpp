/*
 * Binds the main window's keys to its buttons, its find bar and the go-to-line question. Open,
 * save and convert go through the buttons' click(), so a key does what its button does, and
 * nothing while that is disabled. Where a key could mean either editor, the focus at the moment of
 * pressing picks the side, with the source side as the fallback.
 */
#include "WindowKeys.h"

#include "CodeEditor.h"
#include "ConversionTab.h"
#include "FindBar.h"
#include "GoToLine.h"
#include "UnitMain.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <functional>

namespace scrivane {
namespace {

bool ResultSideFocused(const TForm1& form) {
    const TConversionTab& tab = *form.TabOptimize;
    QWidget* focus = QApplication::focusWidget();
    // The find bar serves both editors, so focus inside it counts for the editor it is searching.
    if (focus != nullptr && tab.FindBar1->isAncestorOf(focus)) {
        return tab.FindBar1->Editor() == tab.SynEdit2;
    }
    return focus != nullptr && tab.Panel2->isAncestorOf(focus);
}

// The editor to find or go to a line in, with its tab shown.
TCodeEditor& ShownEditor(TForm1& form) {
    // Taken before the tab changes, as showing another page can move the focus this choice depends
    // on.
    TCodeEditor& editor = FocusedEditor(form);
    form.PageControl1->setCurrentIndex(TForm1::kTabOptimize);
    return editor;
}

void ClickSide(TForm1& form, QPushButton* source, QPushButton* result) {
    QPushButton* button = ResultSideFocused(form) ? result : source;
    if (button->isEnabled()) {
        button->click();
    }
}

void Bind(TForm1& form, const QKeySequence& keys, const std::function<void()>& action) {
    // As a child of the form the shortcut is deleted with it; its default context answers while
    // the form's window is active, whichever widget has the focus.
    auto* shortcut = new QShortcut(keys, &form);
    QObject::connect(shortcut, &QShortcut::activated, &form, action);
}

void SetToolTips(TConversionTab& tab) {
    // The keys are written out by hand here and must follow the bindings in InstallWindowKeys.
    tab.Button2->setToolTip(QStringLiteral("Открыть исходный код (Ctrl+O)"));
    tab.Button3->setToolTip(QStringLiteral("Сохранить исходный код (Ctrl+S)"));
    tab.Button1->setToolTip(QStringLiteral("Открыть в результат (Ctrl+O в редакторе результата)"));
    tab.Button4->setToolTip(QStringLiteral("Сохранить результат (Ctrl+S в редакторе результата)"));
    tab.BtnOptimize->setToolTip(QStringLiteral("Преобразовать исходный код (F9)"));
}

} // namespace

TCodeEditor& FocusedEditor(const TForm1& form) {
    return ResultSideFocused(form) ? *form.SynEdit2() : *form.SynEdit1();
}

// Call once, with TabOptimize already built: the actions keep a reference to it, and a second
// shortcut on the same keys would make Qt report them as ambiguous instead of activating either.
void InstallWindowKeys(TForm1& form) {
    TConversionTab& tab = *form.TabOptimize;
    SetToolTips(tab);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_O),
         [&form, &tab] { ClickSide(form, tab.Button2, tab.Button1); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_S),
         [&form, &tab] { ClickSide(form, tab.Button3, tab.Button4); });
    Bind(form, QKeySequence(Qt::Key_F9), [&tab] {
        if (tab.BtnOptimize->isEnabled()) {
            tab.BtnOptimize->click();
        }
    });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_F),
         [&form, &tab] { tab.FindBar1->Open(ShownEditor(form)); });
    Bind(form, QKeySequence(Qt::Key_F3),
         [&form, &tab] { tab.FindBar1->Find(ShownEditor(form), true); });
    Bind(form, QKeySequence(Qt::SHIFT | Qt::Key_F3),
         [&form, &tab] { tab.FindBar1->Find(ShownEditor(form), false); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_G),
         [&form] { AskGoToLine(&form, ShownEditor(form)); });
}

} // namespace scrivane
