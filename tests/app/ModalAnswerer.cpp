#include "ModalAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Far longer than a window takes to become active on a loaded machine.
constexpr qint64 kActivationWaitMs = 5000;

} // namespace

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> handler,
                             std::function<void(QWidget*)> neverActive)
    : handler_(std::move(handler)), neverActive_(std::move(neverActive)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(5);
}

void ModalAnswerer::FailNeverActive(QWidget* modal) {
    qFatal("the modal %s \"%s\" never became the active window", modal->metaObject()->className(),
           qPrintable(modal->windowTitle()));
}

ModalAnswerer::~ModalAnswerer() {
    timer_.stop();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || !Active(modal)) {
        return;
    }
    ++answered_;
    handler_(modal);
    // A handler that failed half-way must not leave the test waiting on its window.
    if (modal->isVisible() && QApplication::activeModalWidget() == modal) {
        modal->close();
    }
}

bool ModalAnswerer::Active(QWidget* modal) {
    if (QApplication::activeWindow() == modal) {
        waiting_ = nullptr;
        return true;
    }
    if (waiting_ != modal) {
        waiting_ = modal;
        waited_.start();
    } else if (waited_.elapsed() > kActivationWaitMs) {
        waiting_ = nullptr;
        neverActive_(modal);
    }
    return false;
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
