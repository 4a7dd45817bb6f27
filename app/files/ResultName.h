// The file a converted result is first offered to be saved as: beside its source, with the
// source's name and the CLEO extension of the run's script type.
#pragma once

#include "ConversionHost.h"

#include <QString>

namespace scrivane {

// A thread gives ".cs", a mission ".cm". Empty when the source has no file.
[[nodiscard]] QString ResultFileBeside(const QString& sourcePath, ScriptType type);

} // namespace scrivane
