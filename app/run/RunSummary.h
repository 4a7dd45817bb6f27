// How a run ended, in one line for the status line under the editors: how long it took and how
// many warnings and important entries it reported, or that it stopped or failed.
#pragma once

#include "ConversionHost.h"

#include <QElapsedTimer>
#include <QString>

namespace scrivane {

class TRunSummary {
public:
    void Start();
    // Every report entry of the run, by its level.
    void Count(ReportLevel level);

    [[nodiscard]] QString Finished() const;
    [[nodiscard]] QString Stopped() const;
    [[nodiscard]] QString Failed(const QString& error) const;
    [[nodiscard]] static QString NotStarted(const QString& reason);

private:
    [[nodiscard]] QString Seconds() const;

    QElapsedTimer clock_;
    int warnings_ = 0;
    int important_ = 0;
};

} // namespace scrivane
