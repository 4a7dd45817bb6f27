// Before a source that looks wrong (empty, or the bytes of a program) is opened into the source
// editor or converted, the window asks, with the plain reason; "Нет" is the default.
#pragma once

#include "SourceLook.h"

#include <QString>

class QWidget;

namespace scrivane {

// True for SourceLook::Text without asking.
bool AskConvertAnyway(QWidget* parent, SourceLook look);
bool AskOpenAnyway(QWidget* parent, const QString& path, SourceLook look);
// The reason, as the report's warning says it.
QString SourceLookText(SourceLook look);

} // namespace scrivane
