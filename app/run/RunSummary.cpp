#include "run/RunSummary.h"

#include "language/AppLanguage.h"

#include <QCoreApplication>
#include <chrono>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RunSummary)
};

constexpr double kMillisecondsPerSecond = 1000.0;
// From this many seconds on, one decimal is enough.
constexpr double kTenthsFrom = 10.0;

QString Seconds(qint64 milliseconds) {
    const double seconds = static_cast<double>(milliseconds) / kMillisecondsPerSecond;
    return WindowLocale().toString(seconds, 'f', seconds < kTenthsFrom ? 2 : 1);
}

} // namespace

TRunSummary::TRunSummary(Clock clock) : clock_(std::move(clock)) {}

TRunSummary::Clock TRunSummary::SteadyClock() {
    return [] {
        using namespace std::chrono;
        return static_cast<qint64>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

void TRunSummary::Start() {
    started_ = clock_();
    asking_ = 0;
    askedAt_ = -1;
    questions_ = 0;
    warnings_ = 0;
    important_ = 0;
}

void TRunSummary::Count(ReportLevel level) {
    if (level == ReportLevel::Warning) {
        ++warnings_;
    } else if (level == ReportLevel::Important) {
        ++important_;
    }
}

void TRunSummary::QuestionOpened() {
    askedAt_ = clock_();
    ++questions_;
}

void TRunSummary::QuestionClosed() {
    if (askedAt_ >= 0) {
        asking_ += clock_() - askedAt_;
        askedAt_ = -1;
    }
}

QString TRunSummary::Duration() const {
    const qint64 now = clock_();
    const qint64 asking = asking_ + (askedAt_ >= 0 ? now - askedAt_ : 0);
    const QString own = Seconds(now - started_ - asking);
    if (questions_ == 0) {
        //: %1: seconds, such as 0.25
        return Texts::tr("%1 с").arg(own);
    }
    //: %1: the run's own seconds, such as 0.25; %2: the seconds its questions stood open
    return Texts::tr("%1 с (вопросы — %2 с)").arg(own, Seconds(asking));
}

QString TRunSummary::Finished() const {
    //: %1: the run's duration, such as "0.25 s"; %2: the number of warnings in the report;
    //: %3: the number of important messages
    return Texts::tr("Преобразовано за %1: предупреждений — %2, важных сообщений — %3")
        .arg(Duration())
        .arg(warnings_)
        .arg(important_);
}

QString TRunSummary::Stopped() const {
    //: %1: the time from the start of the run to its stop, such as "0.25 s"
    return Texts::tr("Преобразование остановлено через %1; результат остался прежним")
        .arg(Duration());
}

QString TRunSummary::Failed(const QString& error) const {
    //: %1: the time from the start of the run to the error, such as "0.25 s"; %2: the error's
    //: text
    return Texts::tr("Преобразование прервано ошибкой через %1: %2").arg(Duration(), error);
}

QString TRunSummary::NotStarted(const QString& reason) {
    //: %1: why the run could not start, such as a character the source's encoding cannot hold
    return Texts::tr("Преобразование не начато: %1").arg(reason);
}

} // namespace scrivane
