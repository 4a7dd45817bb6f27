#include "run/RunSummary.h"

#include "language/AppLanguage.h"

#include <QCoreApplication>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RunSummary)
};

} // namespace

void TRunSummary::Start() {
    clock_.start();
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

QString TRunSummary::Seconds() const {
    const double seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
    return WindowLocale().toString(seconds, 'f', seconds < 10 ? 2 : 1);
}

QString TRunSummary::Finished() const {
    //: %1: the run's duration in seconds, such as 0.25; %2: the number of warnings in the report;
    //: %3: the number of important messages
    return Texts::tr("Преобразовано за %1 с: предупреждений — %2, важных сообщений — %3")
        .arg(Seconds())
        .arg(warnings_)
        .arg(important_);
}

QString TRunSummary::Stopped() const {
    //: %1: seconds from the start of the run to its stop, such as 0.25
    return Texts::tr("Преобразование остановлено через %1 с; результат остался прежним")
        .arg(Seconds());
}

QString TRunSummary::Failed(const QString& error) const {
    //: %1: seconds from the start of the run to the error, such as 0.25; %2: the error's text
    return Texts::tr("Преобразование прервано ошибкой через %1 с: %2").arg(Seconds(), error);
}

QString TRunSummary::NotStarted(const QString& reason) {
    //: %1: why the run could not start, such as a character the source's encoding cannot hold
    return Texts::tr("Преобразование не начато: %1").arg(reason);
}

} // namespace scrivane
