/*
 * Builds the error box in one place and shows it either waiting for the user or not; RunCommand
 * turns an exception from a command into the waiting kind.
 */
#include "boxes/ErrorBox.h"

#include "TextEncoding.h"
#include "text/TextCodec.h"

#include <QMessageBox>
#include <exception>
#include <memory>

namespace scrivane {

QString ErrorBoxText(QString text) {
    // The comparison is by character code: a letter gets a full stop, while "." and "!" do not.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        text += QLatin1Char('.');
    }
    return text;
}

QString ErrorText(std::string_view bytes) {
    return DecodeBytes(bytes, IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1251);
}

namespace {

QMessageBox* MakeErrorBox(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Scrivane"),
                                ErrorBoxText(text), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ErrorBox"));
    return box;
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    const std::unique_ptr<QMessageBox> box(MakeErrorBox(parent, text));
    box->exec();
}

void OpenErrorBox(QWidget* parent, const QString& text, std::function<void()> closed) {
    QMessageBox* box = MakeErrorBox(parent, text);
    // Nobody waits for this box, so it deletes itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Calling an empty std::function would throw, so none is connected.
    if (closed) {
        QObject::connect(box, &QMessageBox::finished, box,
                         [closed = std::move(closed)] { closed(); });
    }
    box->open();
}

void RunCommand(QWidget* parent, const std::function<void()>& command) {
    // Only exceptions derived from std::exception end here; others pass on to the caller.
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, ErrorText(error.what()));
    }
}

} // namespace scrivane
