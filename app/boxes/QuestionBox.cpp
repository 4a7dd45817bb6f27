/*
 * Asks a warning question in a blocking box and reports whether the user agreed.
 */
#include "boxes/QuestionBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QuestionBox)
};

} // namespace

bool AskYesNo(QWidget* parent, const QString& name, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivane"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(name);
    box.button(QMessageBox::Yes)->setText(Texts::tr("Да"));
    box.button(QMessageBox::No)->setText(Texts::tr("Нет"));
    box.setDefaultButton(QMessageBox::No);
    // Esc and closing the box count as "Нет", the only button with the No role, so they return
    // false too.
    return box.exec() == QMessageBox::Yes;
}

} // namespace scrivane
