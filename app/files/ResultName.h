// The file a converted result is first offered to be saved as: beside its source, with the
// source's name and the CLEO extension of the run's script type.
#pragma once

#include <QString>

namespace scrivane {

// `slotBudget` is the run's (ConversionHost::ShowSlotHolders): a thread's 32 gives ".cs", a
// mission's larger budget ".cm". Empty when the source has no file.
[[nodiscard]] QString ResultFileBeside(const QString& sourcePath, int slotBudget);

} // namespace scrivane
