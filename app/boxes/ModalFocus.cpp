#include "boxes/ModalFocus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <cstdint>
#include <cstring>

namespace scrivane {
namespace {

// The core X protocol's FocusIn event, as the xcb platform hands it over: the event code in
// the first byte (its top bit marks a sent event), the detail in the second, the window from
// the fifth on.
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kSentEvent = 0x80;
constexpr std::uint8_t kDetailPointer = 5;
constexpr std::size_t kDetailAt = 1;
constexpr std::size_t kWindowAt = 4;

// The window an X FocusIn event gives the focus to, or 0 for another event.
std::uint32_t FocusedWindow(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return 0;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & ~kSentEvent) != kFocusIn || bytes[kDetailAt] == kDetailPointer) {
        return 0;
    }
    std::uint32_t window = 0;
    std::memcpy(&window, bytes + kWindowAt, sizeof window);
    return window;
}

} // namespace

TModalFocus::TModalFocus(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    retake_->setSingleShot(true);
    retake_->setInterval(0);
    connect(retake_, &QTimer::timeout, this, &TModalFocus::TakeFocusBack);
    dialog.installEventFilter(this);
}

TModalFocus::~TModalFocus() {
    if (installed_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool TModalFocus::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if (watched == &dialog_ && (shown || event->type() == QEvent::Hide) && shown != installed_) {
        installed_ = shown;
        if (shown) {
            QCoreApplication::instance()->installNativeEventFilter(this);
        } else {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TModalFocus::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    static_cast<void>(result);
    const QWidget* parent = dialog_.parentWidget();
    const std::uint32_t focused = FocusedWindow(eventType, message);
    if (focused != 0 && parent != nullptr && dialog_.isVisible() &&
        focused == parent->window()->internalWinId()) {
        retake_->start();
    }
    return false;
}

void TModalFocus::TakeFocusBack() {
    if (dialog_.isVisible()) {
        dialog_.raise();
        dialog_.activateWindow();
    }
}

} // namespace scrivane
