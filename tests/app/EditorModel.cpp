#include "EditorModel.h"

void EditorModel::Type(qsizetype at, const QString& typed) {
    QString text = Text();
    text.insert(at, typed);
    const bool joins =
        at == steps_[current_].typingEnd && steps_[current_].joinable && savePoint_ != current_;
    if (joins) {
        DropRedo();
        steps_[current_].text = text;
    } else {
        Push(text);
    }
    steps_[current_].typingEnd = at + typed.size();
}

// The editor makes an edit other than typing one group of changes, and typing joins no step
// across either end of a group, even once the group is undone and replaced.
void EditorModel::Edit(const QString& text) {
    steps_[current_].joinable = false;
    Push(text);
    steps_[current_].joinable = false;
}

void EditorModel::Replace(const QString& text, const scrivane::TextFileFormat& format) {
    steps_ = {Step{text}};
    current_ = 0;
    savePoint_ = 0;
    format_ = format;
}

void EditorModel::Saved() {
    savePoint_ = current_;
}

// Nothing to undo or redo leaves typing to go on in its step.
bool EditorModel::Undo() {
    if (current_ == 0) {
        return false;
    }
    --current_;
    return true;
}

bool EditorModel::Redo() {
    if (current_ + 1 == steps_.size()) {
        return false;
    }
    ++current_;
    return true;
}

// An edit after an undo takes the place of the steps undone.
void EditorModel::DropRedo() {
    steps_.resize(current_ + 1);
    if (savePoint_ > current_) {
        savePoint_.reset();
    }
}

void EditorModel::Push(const QString& text) {
    DropRedo();
    steps_.push_back(Step{text});
    ++current_;
}
