/*
 * Swallows Return and Enter presses bound for the given editors during the kAnswerKeysMs after the
 * latest Arm; other keys and events pass on.
 */
#include "run/AnswerKeyGuard.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QWidget>

namespace scrivane {

TAnswerKeyGuard::TAnswerKeyGuard(std::initializer_list<QWidget*> editors, QObject* parent)
    : QObject(parent) {
    for (QWidget* editor : editors) {
        editor->installEventFilter(this);
        // Events sent to a scroll area's viewport do not pass through a filter on the area itself.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(editor)) {
            area->viewport()->installEventFilter(this);
        }
    }
}

void TAnswerKeyGuard::Arm() {
    armed_.start();
}

bool TAnswerKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    // The timer is invalid until the first Arm; a press at exactly 1000 ms is still dropped.
    if (event->type() != QEvent::KeyPress || !armed_.isValid() ||
        armed_.elapsed() > kAnswerKeysMs) {
        return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace scrivane
