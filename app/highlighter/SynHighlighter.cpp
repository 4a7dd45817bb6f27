/*
 * Carries changes of display attributes to the listening editors. A setter that alters a value
 * calls the attribute's handler; a highlighter that has set it to DefHighlightChange then runs its
 * listeners.
 */
#include "highlighter/SynHighlighter.h"

#include <algorithm>

namespace scrivane {

void TSynHighlighterAttributes::SetStyle(TFontStyles style) {
    if (style_ != style) {
        style_ = style;
        Changed();
    }
}

void TSynHighlighterAttributes::SetForeground(TColor color) {
    if (foreground_ != color) {
        foreground_ = color;
        Changed();
    }
}

void TSynHighlighterAttributes::SetBackground(TColor color) {
    if (background_ != color) {
        background_ = color;
        Changed();
    }
}

// Until SetOnChange is called there is no handler, and changes pass silently.
void TSynHighlighterAttributes::Changed() const {
    if (onChange_) {
        onChange_();
    }
}

int TSynCustomHighlighter::AddChangeListener(std::function<void()> listener) {
    // Tokens count up and are not reused, so removing one twice does nothing.
    const int token = nextListener_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void TSynCustomHighlighter::RemoveChangeListener(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void TSynCustomHighlighter::AddAttribute(TSynHighlighterAttributes* attribute) {
    const auto byName = [](const TSynHighlighterAttributes* a, const std::string& name) {
        return a->Name() < name;
    };
    // Finds either the equal name or the place that keeps the order: "Comment" goes between
    // "Class" and "Label".
    auto pos = std::lower_bound(attributes_.begin(), attributes_.end(), attribute->Name(), byName);
    if (pos != attributes_.end() && (*pos)->Name() == attribute->Name()) {
        return;
    }
    attributes_.insert(pos, attribute);
}

void TSynCustomHighlighter::DefHighlightChange() const {
    // A listener must not add or remove listeners, as that would change the vector during this
    // walk.
    for (const auto& [token, listener] : listeners_) {
        listener();
    }
}

} // namespace scrivane
