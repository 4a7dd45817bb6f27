// The window's yes-or-no question: title "Scrivane", a warning icon, "Да" and "Нет", with "Нет"
// the default, so that Enter never agrees to what the question warns about.
#pragma once

#include <QString>

class QWidget;

namespace scrivane {

// True for "Да". `name` is the box's object name, by which tests tell the questions apart.
bool AskYesNo(QWidget* parent, const QString& name, const QString& text);

} // namespace scrivane
