#include "ModalAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> handler) : handler_(std::move(handler)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(5);
}

ModalAnswerer::~ModalAnswerer() {
    timer_.stop();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    ++answered_;
    handler_(modal);
    // A handler that failed half-way must not leave the test waiting on its window.
    if (modal->isVisible() && QApplication::activeModalWidget() == modal) {
        modal->close();
    }
}

BoxSeen CloseMessageBox(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box == nullptr) {
        widget->close();
        return {};
    }
    BoxSeen seen{box->windowTitle(), box->text()};
    box->button(QMessageBox::Ok)->click();
    return seen;
}

void ClickButton(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable("no button " + caption));
}

void ChooseFile(QFileDialog* dialog, const QString& path) {
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // Typed, as selectFile depends on the dialog having listed its folder; with the focus in the
    // name box, as typing there drops the file the dialog selected when it opened.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QApplication::setActiveWindow(dialog);
    name->setFocus();
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}
