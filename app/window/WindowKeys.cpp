/*
 * Binds the main window's shortcuts to the conversion tab's buttons and editors and to callbacks.
 * A side-dependent key looks up the focused side when it is pressed, not when it is installed,
 * then clicks that side's button, calls the save callback or works on that side's editor. The
 * handlers hold the tab and the pages by reference, so both must stay alive as long as the
 * shortcuts can fire.
 */
#include "window/WindowKeys.h"

#include "changes/ChangeMarks.h"
#include "editor/CodeEditor.h"
#include "editor/FindBar.h"
#include "editor/GoToLine.h"
#include "tabs/ConversionTab.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <functional>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    // Gives the free functions below a static tr(). Translations are looked up by this context
    // name, so renaming it detaches the existing ones.
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)
};

// Inside the find bar the focus itself tells no side, so the editor being searched decides: with
// the bar on SynEdit2, Ctrl+S pressed in its field saves the result. With no focused widget the
// answer is the source side.
bool ResultSideFocused(const TConversionTab& tab) {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && tab.FindBar1->isAncestorOf(focus)) {
        return tab.FindBar1->Editor() == tab.SynEdit2;
    }
    return focus != nullptr && tab.Panel2->isAncestorOf(focus);
}

// The editor the keys act on.
TCodeEditor& FocusedEditor(const TConversionTab& tab) {
    return ResultSideFocused(tab) ? *tab.SynEdit2 : *tab.SynEdit1;
}

// The editor to find or go to a line in, with its tab shown.
TCodeEditor& ShownEditor(QTabWidget& pages, TConversionTab& tab) {
    // The side is settled before the page changes: hiding a page that holds the focus moves the
    // focus, which could turn the answer to the other side.
    TCodeEditor& editor = FocusedEditor(tab);
    pages.setCurrentWidget(&tab);
    return editor;
}

void ClickSide(const TConversionTab& tab, QPushButton* source, QPushButton* result) {
    QPushButton* button = ResultSideFocused(tab) ? result : source;
    if (button->isEnabled()) {
        button->click();
    }
}

// The window owns the shortcut and is the connection's context, so both end with it. Bind a key
// sequence only once per window: with two enabled shortcuts on the same keys, Qt reports the press
// as ambiguous instead of emitting activated.
void Bind(QWidget& window, const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
}

// These texts spell out the keys by hand, so a changed binding below needs its tooltip changed
// too.
void SetToolTips(TConversionTab& tab) {
    tab.Button2->setToolTip(Texts::tr("Открыть исходный код (Ctrl+O)"));
    tab.Button3->setToolTip(
        Texts::tr("Сохранить исходный код в выбранный файл (Ctrl+Shift+S; Ctrl+S — в его файл)"));
    tab.Button1->setToolTip(Texts::tr("Открыть в результат (Ctrl+O в редакторе результата)"));
    tab.Button4->setToolTip(
        Texts::tr("Сохранить результат в выбранный файл (Ctrl+Shift+S в редакторе "
                  "результата; Ctrl+S — в его файл)"));
    tab.BtnOptimize->setToolTip(Texts::tr("Преобразовать исходный код (F9)"));
}

} // namespace

void InstallWindowKeys(QWidget& window, QTabWidget& pages, TConversionTab& tab,
                       const SaveSide& save) {
    SetToolTips(tab);
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_O),
         [&tab] { ClickSide(tab, tab.Button2, tab.Button1); });
    // The callback is captured by copy because the handler runs long after the caller's argument
    // may be gone.
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_S),
         [&tab, save] { save(ResultSideFocused(tab), false); });
    Bind(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [&tab, save] { save(ResultSideFocused(tab), true); });
    Bind(window, QKeySequence(Qt::Key_F9), [&tab] {
        if (tab.BtnOptimize->isEnabled()) {
            tab.BtnOptimize->click();
        }
    });
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_F),
         [&pages, &tab] { tab.FindBar1->Open(ShownEditor(pages, tab)); });
    Bind(window, QKeySequence(Qt::Key_F3),
         [&pages, &tab] { tab.FindBar1->Find(ShownEditor(pages, tab), true); });
    Bind(window, QKeySequence(Qt::SHIFT | Qt::Key_F3),
         [&pages, &tab] { tab.FindBar1->Find(ShownEditor(pages, tab), false); });
    // Unlike finding and going to a line, stepping through changes leaves the current page as it
    // is.
    Bind(window, QKeySequence(Qt::Key_F8), [&tab] { GoToChange(FocusedEditor(tab), true); });
    Bind(window, QKeySequence(Qt::SHIFT | Qt::Key_F8),
         [&tab] { GoToChange(FocusedEditor(tab), false); });
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_G),
         [&window, &pages, &tab] { AskGoToLine(&window, ShownEditor(pages, tab)); });
}

void InstallReportKeys(QWidget& window, const std::function<void(bool forward)>& step) {
    Bind(window, QKeySequence(Qt::Key_F6), [step] { step(true); });
    Bind(window, QKeySequence(Qt::SHIFT | Qt::Key_F6), [step] { step(false); });
}

} // namespace scrivane
