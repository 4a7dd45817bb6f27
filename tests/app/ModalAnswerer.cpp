#include "ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
