// Keeps the Enters meant for a question out of the editors. A person answers a row of questions
// with Enter and often presses it once more than there were questions; the keyboard is back in
// an editor by then, where that Enter would break the caret's line.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <initializer_list>

class QWidget;

namespace scrivane {

class TAnswerKeyGuard : public QObject {
public:
    // Long enough for the Enters of a hand going on through the questions, short enough that a
    // person who means to type has not started yet.
    static constexpr qint64 kAnswerKeysMs = 1000;

    TAnswerKeyGuard(std::initializer_list<QWidget*> editors, QObject* parent);

    // A question was answered or its run ended after one: Enters that reach an editor within
    // a moment are taken for more answers, and dropped.
    void Arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer armed_;
};

} // namespace scrivane
