/*
 * Runs a text search in whichever editor was last handed to Open or Find. The buttons, the typing
 * and the Enter key all end in FindFrom, which takes its starting place from the editor's current
 * selection and selects what it finds, so repeated searches move on by themselves. ASCII texts go
 * to QScintilla's own search and others to a search over a decoded copy of the text. The bar keeps
 * a plain pointer to the editor, so that editor has to outlive any further use of the bar.
 */
#include "editor/FindBar.h"

#include "editor/CodeEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <optional>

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

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

long Utf8Length(QStringView text) {
    return static_cast<long>(text.toUtf8().size());
}

// The editor's own search folds the case of ASCII letters only: a text with other letters is
// looked for here, in the editor's text, ignoring case as Qt does. Forwards a place starts at
// `position` or after it, backwards it ends there or before; either way the search wraps.
// Gives the place's bounds in the editor's positions (UTF-8 bytes), or nothing.
std::optional<std::pair<long, long>> FindCaseBlind(const TCodeEditor& editor, const QString& wanted,
                                                   long position, bool forward) {
    const std::string_view utf8 = editor.Utf8View();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // `position` counts UTF-8 bytes while Qt's search counts UTF-16 units, so the text before it
    // is decoded to get its length. In "Да x" position 5 is after two letters of two bytes and a
    // space, which makes index 3.
    const qsizetype from = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(position)).size();
    qsizetype at = -1;
    if (forward) {
        at = text.indexOf(wanted, from, Qt::CaseInsensitive);
        // The second search covers the whole text again, so a sole occurrence that is already
        // selected is found once more.
        at = at >= 0 ? at : text.indexOf(wanted, 0, Qt::CaseInsensitive);
    } else {
        // lastIndexOf limits where a place starts, so the wanted length is taken off to limit
        // where it ends: from 10 with 4 characters wanted, a place starts at 6 or before and ends
        // by 10. A negative start would count from the text's end in Qt, hence the check.
        at = from >= wanted.size()
                 ? text.lastIndexOf(wanted, from - wanted.size(), Qt::CaseInsensitive)
                 : -1;
        at = at >= 0 ? at : text.lastIndexOf(wanted, -1, Qt::CaseInsensitive);
    }
    if (at < 0) {
        return std::nullopt;
    }
    // The length is measured on the text found, not on the wanted one, because the two cases of a
    // letter can differ in UTF-8 size: Ⱥ takes two bytes and ⱥ three.
    const long start = Utf8Length(QStringView(text).left(at));
    return std::pair{start, start + Utf8Length(QStringView(text).mid(at, wanted.size()))};
}

} // namespace

TFindBar::TFindBar(QWidget* parent)
    : QWidget(parent), EdFind(new QLineEdit(this)),
      BtnNext(MakeButton(this, "BtnNext", tr("Далее"), QStringLiteral("F3"))),
      BtnPrevious(MakeButton(this, "BtnPrevious", tr("Назад"), QStringLiteral("Shift+F3"))),
      BtnClose(MakeButton(this, "BtnClose", QStringLiteral("×"), tr("Закрыть (Esc)"))),
      LblNotFound(new QLabel(tr("Не найдено"), this)) {
    setObjectName(QStringLiteral("FindBar1"));
    EdFind->setObjectName(QStringLiteral("EdFind"));
    EdFind->setAccessibleName(tr("Найти"));
    BtnClose->setAccessibleName(tr("Закрыть"));
    LblNotFound->setObjectName(QStringLiteral("LblNotFound"));
    EdFind->setClearButtonEnabled(true);
    LblNotFound->setStyleSheet(QStringLiteral("color: #B00000;"));
    LblNotFound->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(tr("Найти:"), this));
    layout->addWidget(EdFind, 1);
    layout->addWidget(BtnNext);
    layout->addWidget(BtnPrevious);
    layout->addWidget(LblNotFound);
    layout->addWidget(BtnClose);
    // textEdited comes from the user's typing and not from setText, so the text that Open proposes
    // does not start a search.
    connect(EdFind, &QLineEdit::textEdited, this, [this] { FindFrom(true, true); });
    connect(EdFind, &QLineEdit::returnPressed, this, [this] {
        FindFrom(!QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier), false);
    });
    connect(BtnNext, &QToolButton::clicked, this, [this] { FindFrom(true, false); });
    connect(BtnPrevious, &QToolButton::clicked, this, [this] { FindFrom(false, false); });
    connect(BtnClose, &QToolButton::clicked, this, &TFindBar::Close);
    // The shortcut works while the focus is in the bar or one of its children; Esc pressed in the
    // editor is left to the editor.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TFindBar::Close);
    hide();
}

void TFindBar::Open(TCodeEditor& editor) {
    editor_ = &editor;
    const QString selected = editor.selectedText();
    // A selection that spans lines cannot go into the one-line box, so the previous search text
    // stays there instead.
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
    // With 10 to 14 selected, the next search starts at 14 and the previous one at 10. Typing
    // starts at 10 too: once "ab" is selected there, adding "c" can still find "abc" in the same
    // place.
    const bool atStart = fromSelectionStart || !forward;
    const long position = editor_->SendScintilla(atStart ? QsciScintilla::SCI_GETSELECTIONSTART
                                                         : QsciScintilla::SCI_GETSELECTIONEND);
    const QString wanted = EdFind->text();
    bool found = false;
    if (IsAscii(wanted)) {
        int line = 0;
        int index = 0;
        editor_->lineIndexFromPosition(static_cast<int>(position), &line, &index);
        // The flags ask for plain text, case ignored, parts of words allowed, and wrapping.
        // findFirst selects the place itself, whereas the other branch has to set the selection.
        found = editor_->findFirst(wanted, false, false, false, true, forward, line, index);
    } else if (const auto place = FindCaseBlind(*editor_, wanted, position, forward)) {
        editor_->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(place->first),
                               place->second);
        found = true;
    }
    LblNotFound->setVisible(!found);
    return found;
}

} // namespace scrivane
