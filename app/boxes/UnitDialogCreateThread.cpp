/*
 * Asks one question in a hand-placed, fixed-size dialog that is refilled and laid out again for
 * each showing. Ask sets the texts and the source lines, lets LayOutForText measure both, and
 * opens the dialog without waiting. Whatever closes it passes through done, which works out the
 * result from the radio buttons and stopRequested_ and ignores its argument. The option numbers
 * are kept in each button's Tag property, and the same number decides whether the name field is
 * enabled, which in turn decides where FormShow puts the focus.
 */
#include "boxes/UnitDialogCreateThread.h"

#include "boxes/ModalFocus.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace scrivane {
namespace {

// The form's size and its explanation's place; the controls under the explanation move down
// by what the explanation and the context need beyond it.
constexpr int kFormWidth = 361;
constexpr int kFormHeight = 261;
// QRect::bottom() is the last row inside, 8 + 57 - 1 = 64. The constructor and LayOutForText both
// measure from it: a control with its top past 64 moves down when the text grows.
constexpr QRect kExplanation{8, 8, 345, 57};
constexpr int kContextGap = 6;

// A word wraps only at a break: a run of this many characters without one gets breaks of no
// width, so that a long line of source never runs out of the label.
constexpr int kLongestUnbroken = 24;

// Puts a zero-width space before the 25th character of an unbroken run. That character already
// belongs to the new run, so the count restarts at 1, not 0: a run of 50 gets breaks before its
// 25th and 49th characters.
QString WithBreaks(const QString& text) {
    QString broken;
    broken.reserve(text.size() + text.size() / kLongestUnbroken);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestUnbroken) {
            broken += QChar(0x200B);
            run = 1;
        }
        broken += c;
    }
    return broken;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TDialogCreateThread::TDialogCreateThread(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("DialogCreateThread"));
    setWindowTitle(tr("Заменить? (создание потока)"));
    setFixedSize(kFormWidth, kFormHeight);
    // Modal to the main window only, as open() shows it; a click there keeps the focus here.
    setWindowModality(Qt::WindowModal);
    new TModalFocus(*this);

    StaticText1 = MakeLabel(this, "StaticText1", {}, kExplanation);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    SourceContext = new QPlainTextEdit(this);
    SourceContext->setObjectName(QStringLiteral("SourceContext"));
    SourceContext->setReadOnly(true);
    SourceContext->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Keeps the read-only view out of the Tab order, so the focus stays with the field or option
    // that FormShow chose.
    SourceContext->setFocusPolicy(Qt::NoFocus);
    SourceContext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The horizontal bar is permanent, so LayOutForText can add its height without asking whether
    // a line is too long. No vertical bar is needed, as the view is made as high as its lines.
    SourceContext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SourceContext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SourceContext->hide();
    RdReplace = MakeOption(tr("Заменить:"), 1, {8, 80, 84, 17});
    Label1 =
        MakeLabel(this, "Label1", tr("Опкод будет заменён на Cleo-вариант"), {94, 82, 260, 13});
    EdCleoScriptNameLabel =
        MakeLabel(this, "EdCleoScriptNameLabel", tr("Имя Cleo-скрипта:"), {28, 104, 185, 13});
    EdCleoScriptName = new QLineEdit(this);
    EdCleoScriptName->setObjectName(QStringLiteral("EdCleoScriptName"));
    EdCleoScriptName->setGeometry(28, 120, 185, 21);
    EdCleoScriptNameLabel->setBuddy(EdCleoScriptName);
    RdNone = MakeOption(tr("Оставить как есть:"), 2, {8, 152, 134, 17});
    Label2 =
        MakeLabel(this, "Label2", tr("Опкод будет оставлен без изменений"), {148, 153, 210, 13});
    RdDelete = MakeOption(tr("Удалить:"), 3, {8, 176, 73, 17});
    LabelDelete = MakeLabel(this, "LabelDelete", tr("Строчка будет удалена"), {84, 177, 160, 13});
    ChApplyToAll = new QCheckBox(tr("Ответить так же на остальные такие вопросы"), this);
    ChApplyToAll->setObjectName(QStringLiteral("ChApplyToAll"));
    ChApplyToAll->setGeometry(8, 200, 345, 17);
    ChApplyToAll->setToolTip(tr("До конца преобразования выбранный ответ будет дан без вопроса; "
                                "каждая метка получит своё предложенное имя"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(143, 228, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(SelectedChoice()); });
    BtnStop = new QPushButton(tr("Остановить"), this);
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    BtnStop->setGeometry(263, 228, 90, 25);
    // Push buttons in a QDialog are auto-default, so Enter would press this one while it has the
    // focus. Without that, Enter stays with OK.
    BtnStop->setAutoDefault(false);
    BtnStop->setToolTip(tr("Остановить преобразование; результат останется прежним"));
    connect(BtnStop, &QPushButton::clicked, this, [this] {
        // The flag has to be set before done, which looks at it and not at the number passed.
        stopRequested_ = true;
        done(kStopRun);
    });
    // Must come after EdCleoScriptName is created: checking the button emits toggled, and
    // RdNoneClick then uses that field.
    RdReplace->setChecked(true);
    // Runs once all controls have their designed places. StaticText1 starts at 8 and
    // SourceContext, not placed yet, at 0, so neither is taken as a lower control; LayOutForText
    // places those two itself.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->geometry().top() > kExplanation.bottom()) {
            lowerControls_.emplace_back(control, control->geometry());
        }
    }
}

QRadioButton* TDialogCreateThread::MakeOption(const QString& caption, int tag,
                                              const QRect& geometry) {
    auto* option = new QRadioButton(caption, this);
    option->setProperty("Tag", tag);
    QFont bold = option->font();
    bold.setBold(true);
    option->setFont(bold);
    // Only the right edge moves: the width of 84 given for RdReplace becomes 96.
    option->setGeometry(geometry.adjusted(0, 0, 12, 0));
    // toggled, unlike clicked, also fires when code checks a button, so the name field follows
    // setChecked too. A change of option emits it twice, once for the button that goes off, which
    // is ignored.
    connect(option, &QRadioButton::toggled, this, [this, tag](bool checked) {
        if (checked) {
            RdNoneClick(tag);
        }
    });
    return option;
}

void TDialogCreateThread::RdNoneClick(int tag) {
    EdCleoScriptName->setEnabled(tag == 1);
}

int TDialogCreateThread::SelectedChoice() const {
    for (const QRadioButton* option : {RdReplace, RdNone, RdDelete}) {
        if (option->isChecked()) {
            return option->property("Tag").toInt();
        }
    }
    return 1;
}

bool TDialogCreateThread::ApplyToAll() const {
    return ChApplyToAll->isChecked();
}

// The explanation and the context must be set before LayOutForText, which measures them. With
// selectReplace false the option left from the previous showing stays selected.
void TDialogCreateThread::Ask(const TReplaceTexts& texts) {
    setWindowTitle(texts.caption);
    StaticText1->setText(WithBreaks(texts.explanation));
    ShowContext(texts);
    LayOutForText();
    EdCleoScriptNameLabel->setText(texts.nameLabel);
    EdCleoScriptName->setText(texts.proposedName);
    RdDelete->setVisible(texts.showDelete);
    LabelDelete->setVisible(texts.showDelete);
    if (texts.selectReplace) {
        RdReplace->setChecked(true);
    }
    ChApplyToAll->setChecked(false);
    // The dialog is reused, so a stop in an earlier showing would otherwise turn this answer into
    // kStopRun.
    stopRequested_ = false;
    open();
}

void TDialogCreateThread::ShowContext(const TReplaceTexts& texts) {
    contextShown_ = !texts.context.isEmpty();
    SourceContext->setVisible(contextShown_);
    // Without lineNumbers, row 2 of a context with firstLine 40 is numbered 42. With them, a row
    // gets its listed number, or a blank when that is 0 or the list is too short.
    const auto numberOf = [&texts](int i) {
        const auto at = static_cast<std::size_t>(i);
        if (texts.lineNumbers.empty()) {
            return QString::number(texts.firstLine + i);
        }
        return at < texts.lineNumbers.size() && texts.lineNumbers[at] > 0
                   ? QString::number(texts.lineNumbers[at])
                   : QString();
    };
    int digits = 1;
    for (int i = 0; i < texts.context.size(); ++i) {
        digits = std::max(digits, static_cast<int>(numberOf(i).size()));
    }
    QStringList numbered;
    for (int i = 0; i < texts.context.size(); ++i) {
        const QString mark = i == texts.askedIndex ? QStringLiteral(">") : QStringLiteral(" ");
        numbered +=
            QStringLiteral("%1%2  %3").arg(mark).arg(numberOf(i), digits).arg(texts.context.at(i));
    }
    SourceContext->setPlainText(numbered.join(QLatin1Char('\n')));
    QList<QTextEdit::ExtraSelection> marked;
    if (texts.askedIndex >= 0 && texts.askedIndex < texts.context.size()) {
        QTextEdit::ExtraSelection asked;
        // Each row became one text block, so the index in the context is also the block number, as
        // long as no context string contains a line end.
        asked.cursor = QTextCursor(SourceContext->document()->findBlockByNumber(texts.askedIndex));
        asked.format.setBackground(QColor(0xFF, 0xF0, 0xA0));
        asked.format.setProperty(QTextFormat::FullWidthSelection, true);
        marked.push_back(asked);
    }
    // Set even when the list is empty, which removes the mark of an earlier showing.
    SourceContext->setExtraSelections(marked);
}

// Grows the label, places the context under it, then shifts everything below by the extra height.
// A text that needs 91 rows of pixels ends at 98, so without a context the shift is 98 - 64 = 34
// and the form is 295 high. A shorter text keeps the designed 57 and a shift of 0.
void TDialogCreateThread::LayOutForText() {
    QRect explanation = kExplanation;
    explanation.setHeight(
        std::max(kExplanation.height(), StaticText1->heightForWidth(kExplanation.width())));
    StaticText1->setGeometry(explanation);
    int bottom = explanation.bottom();
    if (contextShown_) {
        // Lines do not wrap in this view, so blocks and visible rows are equal in number.
        const int lines = SourceContext->document()->blockCount();
        const int frame = 2 * SourceContext->frameWidth();
        const int margins = 2 * static_cast<int>(SourceContext->document()->documentMargin());
        const int height = lines * SourceContext->fontMetrics().lineSpacing() + frame + margins +
                           SourceContext->horizontalScrollBar()->sizeHint().height();
        SourceContext->setGeometry(kExplanation.left(), bottom + kContextGap, kExplanation.width(),
                                   height);
        bottom = SourceContext->geometry().bottom();
    }
    const int shift = bottom - kExplanation.bottom();
    for (const auto& [control, designed] : lowerControls_) {
        // Shifted from the designed place, not the current one; otherwise the shifts of successive
        // showings would add up.
        control->setGeometry(designed.translated(0, shift));
    }
    setFixedSize(kFormWidth, kFormHeight + shift);
}

// Does nothing when no question is open, so `finished` is not emitted then.
void TDialogCreateThread::Withdraw() {
    if (isVisible()) {
        stopRequested_ = true;
        done(kStopRun);
    }
}

// FormClose: however the dialog closes, its result is the selected option, unless the run was
// stopped.
void TDialogCreateThread::done(int result) {
    // The close box arrives here through reject() with 0, the same value as kStopRun, so the
    // argument cannot tell a close from a stop. With RdNone selected, the close box gives 2.
    static_cast<void>(result);
    QDialog::done(stopRequested_ ? kStopRun : SelectedChoice());
}

// Esc would close the dialog with whatever option happens to be selected, an answer nobody
// gave: it stops the run instead, as a cancel would.
void TDialogCreateThread::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        BtnStop->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialogCreateThread::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Comes after QDialog::showEvent, which may place the dialog itself. Ask has already set
        // the final size, so the centre is right for this text.
        move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

// The name field is enabled just when RdReplace is selected, so the loop below needs only the
// other two options. Selecting the whole proposed name lets typing replace it.
void TDialogCreateThread::FormShow() {
    if (EdCleoScriptName->isEnabled()) {
        EdCleoScriptName->setFocus(Qt::OtherFocusReason);
        EdCleoScriptName->selectAll();
        return;
    }
    // The name field cannot take the focus: the selected option gets it.
    for (QRadioButton* option : {RdNone, RdDelete}) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
        }
    }
}

} // namespace scrivane
