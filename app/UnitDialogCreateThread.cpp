/*
 * Asks what to do with one item of a conversion: replace it under a typed name, leave it, or
 * delete its line. Ask loads the texts, clears what the last question left and opens the dialog
 * without waiting; the answer is the dialog's result, fixed in done() however it closes.
 * stopRequested_ overrides the selected option there, so whoever stops the run sets it before
 * calling done(). The radio buttons' tags are the result numbers, and the name field is enabled
 * only while tag 1 is selected.
 */
#include "UnitDialogCreateThread.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace scrivane {
namespace {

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
    setWindowTitle(QStringLiteral("Заменить? (создание потока)"));
    setFixedSize(361, 261);
    setModal(true);

    StaticText1 = MakeLabel(this, "StaticText1", {}, {8, 8, 345, 57});
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    RdReplace = MakeOption(QStringLiteral("Заменить:"), 1, {8, 80, 84, 17});
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Опкод будет заменён на Cleo-вариант"),
                       {94, 82, 260, 13});
    EdCleoScriptNameLabel = MakeLabel(this, "EdCleoScriptNameLabel",
                                      QStringLiteral("Имя Cleo-скрипта:"), {28, 104, 185, 13});
    EdCleoScriptName = new QLineEdit(this);
    EdCleoScriptName->setObjectName(QStringLiteral("EdCleoScriptName"));
    EdCleoScriptName->setGeometry(28, 120, 185, 21);
    EdCleoScriptNameLabel->setBuddy(EdCleoScriptName);
    RdNone = MakeOption(QStringLiteral("Оставить как есть:"), 2, {8, 152, 134, 17});
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Опкод будет оставлен без изменений"),
                       {148, 153, 210, 13});
    RdDelete = MakeOption(QStringLiteral("Удалить:"), 3, {8, 176, 73, 17});
    LabelDelete =
        MakeLabel(this, "LabelDelete", QStringLiteral("Строчка будет удалена"), {84, 177, 160, 13});
    ChApplyToAll =
        new QCheckBox(QStringLiteral("Ответить так же на остальные такие вопросы"), this);
    ChApplyToAll->setObjectName(QStringLiteral("ChApplyToAll"));
    ChApplyToAll->setGeometry(8, 200, 345, 17);
    ChApplyToAll->setToolTip(
        QStringLiteral("До конца преобразования выбранный ответ будет дан без вопроса; "
                       "каждая метка получит своё предложенное имя"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(143, 228, 75, 25);
    // With neither button default or auto-default, Enter in the name field does not answer the
    // question.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { done(SelectedChoice()); });
    BtnStop = new QPushButton(QStringLiteral("Остановить"), this);
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    BtnStop->setGeometry(263, 228, 90, 25);
    BtnStop->setAutoDefault(false);
    BtnStop->setToolTip(QStringLiteral("Остановить преобразование; результат останется прежним"));
    connect(BtnStop, &QPushButton::clicked, this, [this] {
        // The flag must be set first: done() discards its argument and tells a stop from an answer
        // by the flag alone.
        stopRequested_ = true;
        done(kStopRun);
    });
    // Checked last, because the toggled handler reaches into EdCleoScriptName, which does not
    // exist yet when RdReplace is made.
    RdReplace->setChecked(true);
}

// The tag is both the dialog's result for this option and what RdNoneClick receives. The buttons
// share one parent, so Qt keeps them exclusive: checking one unchecks the others.
QRadioButton* TDialogCreateThread::MakeOption(const QString& caption, int tag,
                                              const QRect& geometry) {
    auto* option = new QRadioButton(caption, this);
    option->setProperty("Tag", tag);
    QFont bold = option->font();
    bold.setBold(true);
    option->setFont(bold);
    option->setGeometry(geometry.adjusted(0, 0, 12, 0));
    connect(option, &QRadioButton::toggled, this, [this, tag](bool checked) {
        // A change of option fires toggled on two buttons; only the newly checked one counts.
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
    // With nothing checked the answer is the same as for RdReplace.
    return 1;
}

bool TDialogCreateThread::ApplyToAll() const {
    return ChApplyToAll->isChecked();
}

// Returns at once, since open() does not block; the answer comes with the dialog's finished
// signal.
void TDialogCreateThread::Ask(const TReplaceTexts& texts) {
    setWindowTitle(texts.caption);
    StaticText1->setText(texts.explanation);
    EdCleoScriptNameLabel->setText(texts.nameLabel);
    EdCleoScriptName->setText(texts.proposedName);
    RdDelete->setVisible(texts.showDelete);
    LabelDelete->setVisible(texts.showDelete);
    // Without selectReplace the option chosen for the previous question stays.
    if (texts.selectReplace) {
        RdReplace->setChecked(true);
    }
    // Left over from an earlier question, the tick would carry on to this one, and the stop flag
    // would turn any answer into kStopRun.
    ChApplyToAll->setChecked(false);
    stopRequested_ = false;
    open();
}

// Closes an open question as a stop, taking no answer from the options. A hidden dialog is left
// alone, so no result is reported for a question that is not open.
void TDialogCreateThread::Withdraw() {
    if (isVisible()) {
        stopRequested_ = true;
        done(kStopRun);
    }
}

// FormClose: however the dialog closes, its result is the selected option, unless the run was
// stopped.
void TDialogCreateThread::done(int result) {
    static_cast<void>(result);
    QDialog::done(stopRequested_ ? kStopRun : SelectedChoice());
}

// Esc would close the dialog with whatever option happens to be selected, an answer nobody
// gave: it does nothing here.
void TDialogCreateThread::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The base class places the dialog by its parent, so the move comes after it. On an available area
// of 1920 by 1040 at the origin, the centre (959, 519) less the dialog's own (180, 130) puts its
// corner at (779, 389).
void TDialogCreateThread::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TDialogCreateThread::FormShow() {
    // The field is enabled exactly when RdReplace is selected, which is why the loop below leaves
    // that option out. Selecting the text lets typing replace the proposed name at once.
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
