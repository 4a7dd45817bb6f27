// The application's standard error message box: title "Scrivane", an error icon, one "OK"
// button, and the error's text with a full stop added when its last character sorts after ".".
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <string_view>

class QWidget;

namespace scrivane {

QString ErrorBoxText(QString text);
// An error's bytes as text: UTF-8 when they are valid UTF-8, otherwise Windows-1251.
QString ErrorText(std::string_view bytes);
void ShowErrorBox(QWidget* parent, const QString& text);
// The same box, opened without waiting for it; `closed` runs once it has been closed.
void OpenErrorBox(QWidget* parent, const QString& text, std::function<void()> closed = {});

// An error of a window command, its text already in UTF-8.
class ECommandError : public std::runtime_error {
public:
    explicit ECommandError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Runs one command; an error that escapes it ends the command and is shown in the box.
void RunCommand(QWidget* parent, const std::function<void()>& command);

} // namespace scrivane
