// TDialogCreateThread: the modal question of what becomes of a thread-creation or mission-start
// opcode. One instance lives for the whole program and keeps its controls' state between
// showings; closing it with its close box gives the selected option, as OK (and Enter) does;
// there is no cancel. Two controls reach past the one question: "apply to the rest of the run",
// unticked at every showing, and the button that stops the run, which Esc presses. Above the
// options the whole explanation and the source lines around the asked line; the dialog grows
// to hold them. The answer arrives as `finished`.
#pragma once

#include <QDialog>
#include <QRect>
#include <QStringList>
#include <utility>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace scrivane {

// What the caller sets before a showing, already decoded for display.
struct TReplaceTexts {
    QString caption;
    QString explanation;
    QString nameLabel;
    QString proposedName;
    bool showDelete = true;
    bool selectReplace = false;
    // Source lines around the asked one, which is context[askedIndex]; the first is line
    // firstLine (1-based). Nothing is shown without them.
    QStringList context{};
    int firstLine = 1;
    int askedIndex = -1;
    // When the lines are a part of a larger file: each one's number there (0 for none).
    std::vector<int> lineNumbers{};
};

class TDialogCreateThread : public QDialog {
    Q_OBJECT
public:
    explicit TDialogCreateThread(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QPlainTextEdit* SourceContext;
    QRadioButton* RdReplace;
    QLabel* Label1;
    QLabel* EdCleoScriptNameLabel;
    QLineEdit* EdCleoScriptName;
    QRadioButton* RdNone;
    QLabel* Label2;
    QRadioButton* RdDelete;
    QLabel* LabelDelete;
    QPushButton* Button1;
    QCheckBox* ChApplyToAll;
    QPushButton* BtnStop;

    // The result of a showing closed by BtnStop.
    static constexpr int kStopRun = 0;

    // Sets the texts and opens the dialog (window-modal) without waiting for it; `finished`
    // then gives the ReplaceChoice (1, 2 or 3), or kStopRun.
    void Ask(const TReplaceTexts& texts);
    // Closes an open question as stopped, for a run stopped from elsewhere.
    void Withdraw();
    [[nodiscard]] int SelectedChoice() const;
    [[nodiscard]] bool ApplyToAll() const;

    void RdNoneClick(int tag);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* MakeOption(const QString& caption, int tag, const QRect& geometry);
    void FormShow();
    void ShowContext(const TReplaceTexts& texts);
    // Moves the controls under the explanation and the context down so that both show whole.
    void LayOutForText();

    bool stopRequested_ = false;
    bool contextShown_ = false;
    // The controls under the explanation, where the form places them.
    std::vector<std::pair<QWidget*, QRect>> lowerControls_;
};

} // namespace scrivane
