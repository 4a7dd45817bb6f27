#include "boxes/QuestionBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace scrivane {

bool AskYesNo(QWidget* parent, const QString& name, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(name);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QuestionBox", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QuestionBox", "Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace scrivane
