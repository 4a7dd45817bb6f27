#include "builder/QtClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace scrivane {

// Qt reports no error when the clipboard cannot be taken (another program holding it open on
// Windows), so the text is read back to find out.
void TQtClipboardText::SetText(const std::string& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw EClipboardError();
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw EClipboardError();
    }
    const QString wanted = QString::fromStdString(text);
    clipboard->setText(wanted);
    if (clipboard->text() != wanted) {
        throw EClipboardError();
    }
}

} // namespace scrivane
