// Answers the modal windows a test meets: every few milliseconds, the active modal widget is
// handed to the test's handler, which records it and closes it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> handler);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;
    ModalAnswerer(ModalAnswerer&&) = delete;
    ModalAnswerer& operator=(ModalAnswerer&&) = delete;

    [[nodiscard]] int Answered() const { return answered_; }

private:
    void Poll();

    std::function<void(QWidget*)> handler_;
    QTimer timer_;
    int answered_ = 0;
};

// Closes a message box with its default button and returns its title and text.
struct BoxSeen {
    QString title;
    QString text;
};
BoxSeen CloseMessageBox(QWidget* box);

// Clicks the message box's button with this caption; a missing one fails the test.
void ClickButton(QMessageBox* box, const QString& caption);

// Chooses a file by its full path in a file dialog, or cancels the dialog when the path is empty.
void ChooseFile(QFileDialog* dialog, const QString& path);
