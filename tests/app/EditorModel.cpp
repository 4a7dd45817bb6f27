/*
 * Keeps whole-text snapshots in a list with an index of the present one, so undo and redo only
 * move the index, while edits go through Push or rewrite the present step.
 */
#include "EditorModel.h"

void EditorModel::Type(qsizetype at, const QString& typed) {
    QString text = Text();
    text.insert(at, typed);
    // Typing "ab" at 3 sets the end to 5, so typing at 5 joins; at the save point it starts a new
    // step, keeping the saved text reachable by undo.
    const bool joins = at == typingEnd_ && savePoint_ != current_;
    if (joins) {
        steps_[current_] = text;
    } else {
        Push(text);
    }
    typingEnd_ = at + typed.size();
}

void EditorModel::Edit(const QString& text) {
    Push(text);
    typingEnd_ = -1;
}

void EditorModel::Replace(const QString& text, const scrivane::TextFileFormat& format) {
    steps_ = {text};
    current_ = 0;
    savePoint_ = 0;
    typingEnd_ = -1;
    format_ = format;
}

void EditorModel::Saved() {
    savePoint_ = current_;
    typingEnd_ = -1;
}

// Nothing to undo or redo leaves typing to go on in its step.
bool EditorModel::Undo() {
    if (current_ == 0) {
        return false;
    }
    --current_;
    typingEnd_ = -1;
    return true;
}

bool EditorModel::Redo() {
    if (current_ + 1 == steps_.size()) {
        return false;
    }
    ++current_;
    typingEnd_ = -1;
    return true;
}

void EditorModel::Push(const QString& text) {
    steps_.resize(current_ + 1);
    // Checked before the index advances, or the new step could take a dropped save point's index
    // and pass as unmodified.
    if (savePoint_ > current_) {
        savePoint_.reset();
    }
    steps_.push_back(text);
    ++current_;
}
