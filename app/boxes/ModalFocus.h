// Keeps the keyboard with a window-modal dialog while it is shown. Under X11 a click on the
// window the dialog blocks makes Qt ask for that window to be activated, and the window manager
// gives it the focus; Qt passes the focus on to the dialog at once, before it has seen the
// click, and a window manager that prevents focus stealing refuses a request older than the
// user's last click. Enter and Esc then reach only the blocked window, which drops them. So when
// the blocked window receives the focus, the dialog asks for it again once the click is through.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

class QDialog;

namespace scrivane {

class TModalFocus : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches `dialog`, whose parent's window is the one it blocks.
    explicit TModalFocus(QDialog& dialog);
    ~TModalFocus() override;
    TModalFocus(const TModalFocus&) = delete;
    TModalFocus& operator=(const TModalFocus&) = delete;
    TModalFocus(TModalFocus&&) = delete;
    TModalFocus& operator=(TModalFocus&&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeFocusBack();

    QDialog& dialog_;
    bool installed_ = false;
    // Asks for the focus again on the next turn of the event loop, after the click.
    QTimer* retake_ = new QTimer(this);
};

} // namespace scrivane
