/*
 * Turns error bytes into text and shows it in a modal box; RunCommand runs a command and reports
 * what it throws that way.
 */
#include "ErrorBox.h"

#include "TextCodec.h"
#include "TextEncoding.h"

#include <QMessageBox>
#include <exception>

namespace scrivane {

QString ErrorBoxText(QString text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        text += QLatin1Char('.');
    }
    return text;
}

QString ErrorText(std::string_view bytes) {
    // The bytes C4 E0 break the UTF-8 rules, so they are read as Windows-1251; pure ASCII reads
    // the same either way.
    return DecodeBytes(bytes, IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1251);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Scrivane"), ErrorBoxText(text),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

// Exceptions not derived from std::exception pass through to the caller.
void RunCommand(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, ErrorText(error.what()));
    }
}

} // namespace scrivane
