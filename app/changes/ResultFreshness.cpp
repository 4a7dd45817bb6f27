/*
 * Tracks through three states whether a result still matches its source, and shows a banner for
 * the stale one. Delivering a run arms the editor's one-shot watch, and the edit it reports makes
 * the result stale.
 */
#include "changes/ResultFreshness.h"

#include "editor/CodeEditor.h"

#include <QLabel>

namespace scrivane {
namespace {

QString OutOfDateText() {
    return TResultFreshness::tr("Результат устарел: исходный код изменён после преобразования");
}

} // namespace

TResultFreshness::TResultFreshness(TCodeEditor& source, QLabel& banner, QObject* parent)
    : QObject(parent), source_(source), banner_(banner) {
    setObjectName(QStringLiteral("Freshness"));
    banner_.setText(OutOfDateText());
    banner_.hide();
    connect(&source_, &TCodeEditor::Edited, this, [this] {
        // A watch armed by an earlier run can still fire after the result was replaced; that edit
        // changes nothing.
        if (state_ == State::Current) {
            SetState(State::OutOfDate);
        }
    });
}

void TResultFreshness::RunDelivered() {
    SetState(State::Current);
    source_.WatchNextChange();
}

void TResultFreshness::ResultReplaced() {
    SetState(State::NoRun);
}

void TResultFreshness::SetState(State state) {
    const bool changed = state != state_;
    state_ = state;
    banner_.setVisible(state_ == State::OutOfDate);
    // Listeners are told last, so they find the new state and banner in place.
    if (changed) {
        emit StateChanged(state_);
    }
}

} // namespace scrivane
