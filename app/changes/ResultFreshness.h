// Whether the result editor holds the result of the source as it stands. After a run the result
// is current; once the source is edited or replaced it is out of date, and the banner above the
// result says so until the next run delivers its result. Nothing is deleted.
#pragma once

#include <QObject>

class QLabel;

namespace scrivane {

class TCodeEditor;

class TResultFreshness : public QObject {
    Q_OBJECT
public:
    enum class State { NoRun, Current, OutOfDate };

    TResultFreshness(TCodeEditor& source, QLabel& banner, QObject* parent);

    // A run has put its result into the result editor.
    void RunDelivered();
    // The result editor holds something other than a run's result, such as a file opened into it.
    void ResultReplaced();

    [[nodiscard]] State Current() const { return state_; }

signals:
    void StateChanged(scrivane::TResultFreshness::State state);

private:
    void SetState(State state);

    TCodeEditor& source_;
    QLabel& banner_;
    State state_ = State::NoRun;
};

} // namespace scrivane
