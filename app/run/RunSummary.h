// How a run ended, in one line for the status line under the editors: how long it took and how
// many warnings and important entries it reported, or that it stopped or failed. The time the
// run's questions stood open is the user's, not the run's: it is given apart.
#pragma once

#include "ConversionHost.h"

#include <QString>
#include <functional>

namespace scrivane {

class TRunSummary {
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    explicit TRunSummary(Clock clock = SteadyClock());

    void Start();
    // Every report entry of the run, by its level.
    void Count(ReportLevel level);
    // A question of the run opens, and is answered or withdrawn.
    void QuestionOpened();
    void QuestionClosed();

    [[nodiscard]] QString Finished() const;
    [[nodiscard]] QString Stopped() const;
    [[nodiscard]] QString Failed(const QString& error) const;
    [[nodiscard]] static QString NotStarted(const QString& reason);

    static Clock SteadyClock();

private:
    // The run's own time, and the questions' apart when there were any.
    [[nodiscard]] QString Duration() const;

    Clock clock_;
    qint64 started_ = 0;
    qint64 asking_ = 0;
    // When the open question opened; negative while none is open.
    qint64 askedAt_ = -1;
    int questions_ = 0;
    int warnings_ = 0;
    int important_ = 0;
};

} // namespace scrivane
