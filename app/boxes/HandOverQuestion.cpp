#include "boxes/HandOverQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace scrivane {
HandOverChoice AskHandOverOutdated(QWidget* parent) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Scrivane"),
        QCoreApplication::translate(
            "HandOverQuestion", "Исходный код изменён после преобразования: результат устарел."),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("HandOverOutdated"));
    box.setInformativeText(QCoreApplication::translate(
        "HandOverQuestion", "Передать в SB прежний результат или сначала преобразовать "
                            "исходный код заново?"));
    QPushButton* convert =
        box.addButton(QCoreApplication::translate("HandOverQuestion", "Преобразовать и передать"),
                      QMessageBox::AcceptRole);
    QPushButton* old =
        box.addButton(QCoreApplication::translate("HandOverQuestion", "Передать прежний"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("HandOverQuestion", "Отмена"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(convert);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == convert) {
        return HandOverChoice::ConvertFirst;
    }
    return box.clickedButton() == old ? HandOverChoice::HandOverOld : HandOverChoice::Cancel;
}

} // namespace scrivane
