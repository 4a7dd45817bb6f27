// Answers the modal windows a test meets: every few milliseconds, the active modal widget is
// handed to the test's handler, which records it and closes it. A modal window is handed over
// only once it is the active window, as a person would see it: until then a key sent to it goes
// to the window behind, whose shortcuts may take it. One that does not become active in a few
// seconds goes to `neverActive` instead, which by default ends the test program.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> handler,
                           std::function<void(QWidget*)> neverActive = FailNeverActive);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;
    ModalAnswerer(ModalAnswerer&&) = delete;
    ModalAnswerer& operator=(ModalAnswerer&&) = delete;

    [[nodiscard]] int Answered() const { return answered_; }

    // Ends the program with the window's class and title.
    static void FailNeverActive(QWidget* modal);

private:
    void Poll();
    [[nodiscard]] bool Active(QWidget* modal);

    std::function<void(QWidget*)> handler_;
    std::function<void(QWidget*)> neverActive_;
    QTimer timer_;
    int answered_ = 0;
    // The modal window waited for, since when.
    QPointer<QWidget> waiting_;
    QElapsedTimer waited_;
};

// Closes a message box with its default button and returns its title and text.
struct BoxSeen {
    QString title;
    QString text;
};
BoxSeen CloseMessageBox(QWidget* widget);

// Clicks the message box's button with this caption; a missing one fails the test.
void ClickButton(QMessageBox* box, const QString& caption);

// Chooses a file by its full path in a file dialog, or cancels the dialog when the path is empty.
void ChooseFile(QFileDialog* dialog, const QString& path);
