/*
 * Shows a warning with three buttons, waits for the user, and maps the button that closed the box
 * to a HandOverChoice.
 */
#include "boxes/HandOverQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HandOverQuestion)
};

} // namespace

HandOverChoice AskHandOverOutdated(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"),
                    Texts::tr("Исходный код изменён после преобразования: результат устарел."),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("HandOverOutdated"));
    box.setInformativeText(Texts::tr("Передать в SB прежний результат или сначала преобразовать "
                                     "исходный код заново?"));
    QPushButton* convert =
        box.addButton(Texts::tr("Преобразовать и передать"), QMessageBox::AcceptRole);
    QPushButton* old = box.addButton(Texts::tr("Передать прежний"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::tr("Отмена"), QMessageBox::RejectRole);
    // Enter converts first, while Esc and closing the window cancel, so neither key hands over the
    // old result by default.
    box.setDefaultButton(convert);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == convert) {
        return HandOverChoice::ConvertFirst;
    }
    // Buttons are compared by pointer while the box still owns them; whatever is not one of the
    // two named ones counts as Cancel.
    return box.clickedButton() == old ? HandOverChoice::HandOverOld : HandOverChoice::Cancel;
}

} // namespace scrivane
