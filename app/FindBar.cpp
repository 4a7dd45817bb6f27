/*
 * Runs the text search in whichever editor was last handed to Open or Find. Typing, Enter, the
 * buttons and Find all lead to FindFrom, which works out a start position from the editor's
 * selection and lets the editor select the next match. That new selection is where the following
 * search starts. The editor is borrowed through a plain pointer, so it has to live as long as the
 * bar may still use it.
 */
#include "FindBar.h"

#include "CodeEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

namespace scrivane {
namespace {

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TFindBar::TFindBar(QWidget* parent)
    : QWidget(parent), EdFind(new QLineEdit(this)),
      BtnNext(MakeButton(this, "BtnNext", QStringLiteral("Далее"), QStringLiteral("F3"))),
      BtnPrevious(
          MakeButton(this, "BtnPrevious", QStringLiteral("Назад"), QStringLiteral("Shift+F3"))),
      BtnClose(MakeButton(this, "BtnClose", QStringLiteral("×"), QStringLiteral("Закрыть (Esc)"))),
      LblNotFound(new QLabel(QStringLiteral("Не найдено"), this)) {
    setObjectName(QStringLiteral("FindBar1"));
    EdFind->setObjectName(QStringLiteral("EdFind"));
    EdFind->setClearButtonEnabled(true);
    LblNotFound->setStyleSheet(QStringLiteral("color: #B00000;"));
    LblNotFound->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(QStringLiteral("Найти:"), this));
    layout->addWidget(EdFind, 1);
    layout->addWidget(BtnNext);
    layout->addWidget(BtnPrevious);
    layout->addWidget(LblNotFound);
    layout->addWidget(BtnClose);
    // textEdited fires for the user's typing but not for setText, so Open can fill the field
    // without starting a search.
    connect(EdFind, &QLineEdit::textEdited, this, [this] { FindFrom(true, true); });
    // returnPressed carries no modifiers, so Shift, which turns the search backwards, is asked of
    // the application.
    connect(EdFind, &QLineEdit::returnPressed, this, [this] {
        FindFrom(!QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier), false);
    });
    connect(BtnNext, &QToolButton::clicked, this, [this] { FindFrom(true, false); });
    connect(BtnPrevious, &QToolButton::clicked, this, [this] { FindFrom(false, false); });
    connect(BtnClose, &QToolButton::clicked, this, &TFindBar::Close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the bar only while the focus is in the bar or one of its children.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TFindBar::Close);
    hide();
}

void TFindBar::Open(TCodeEditor& editor) {
    editor_ = &editor;
    const QString selected = editor.selectedText();
    // A selection over several lines does not suit a one-line field; the previous search text then
    // stays.
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n'))) {
        EdFind->setText(selected);
    }
    LblNotFound->hide();
    show();
    EdFind->setFocus(Qt::ShortcutFocusReason);
    EdFind->selectAll();
}

bool TFindBar::Find(TCodeEditor& editor, bool forward) {
    editor_ = &editor;
    // With nothing to look for, the bar opens for input and no search is made.
    if (EdFind->text().isEmpty()) {
        Open(editor);
        return false;
    }
    return FindFrom(forward, false);
}

void TFindBar::Close() {
    hide();
    if (editor_ != nullptr) {
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

// Forwards the search starts at the selection's end, backwards at its start, so the text
// selected is not found again; while the text is typed it starts at the selection's start, so
// the place found grows with the text.
bool TFindBar::FindFrom(bool forward, bool fromSelectionStart) {
    if (editor_ == nullptr || EdFind->text().isEmpty()) {
        LblNotFound->hide();
        return false;
    }
    // With "ab" selected at 10 to 12, typing c searches from 10 and can find "abc" there; Next
    // starts from 12, Previous from 10.
    const bool atStart = fromSelectionStart || !forward;
    const long position = editor_->SendScintilla(atStart ? QsciScintilla::SCI_GETSELECTIONSTART
                                                         : QsciScintilla::SCI_GETSELECTIONEND);
    int line = 0;
    int index = 0;
    editor_->lineIndexFromPosition(static_cast<int>(position), &line, &index);
    // Plain text, ignoring case, not limited to whole words, and wrapping round at the ends of the
    // text.
    const bool found =
        editor_->findFirst(EdFind->text(), false, false, false, true, forward, line, index);
    LblNotFound->setVisible(!found);
    return found;
}

} // namespace scrivane
