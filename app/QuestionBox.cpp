/*
 * Runs a modal message box and waits for the answer; closing it with Escape counts as "Нет",
 * because that is the only button with a rejecting role.
 */
#include "QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace scrivane {

bool AskYesNo(QWidget* parent, const QString& name, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(name);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace scrivane
