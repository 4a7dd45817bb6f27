#include "run/RunSummary.h"

#include "language/AppLanguage.h"

#include <QCoreApplication>

namespace scrivane {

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
    return QCoreApplication::translate(
               "RunSummary", "Преобразовано за %1 с: предупреждений — %2, важных сообщений — %3")
        .arg(Seconds())
        .arg(warnings_)
        .arg(important_);
}

QString TRunSummary::Stopped() const {
    return QCoreApplication::translate(
               "RunSummary", "Преобразование остановлено через %1 с; результат остался прежним")
        .arg(Seconds());
}

QString TRunSummary::Failed(const QString& error) const {
    return QCoreApplication::translate("RunSummary",
                                       "Преобразование прервано ошибкой через %1 с: %2")
        .arg(Seconds(), error);
}

QString TRunSummary::NotStarted(const QString& reason) {
    return QCoreApplication::translate("RunSummary", "Преобразование не начато: %1").arg(reason);
}

} // namespace scrivane
