// What an editor of the window should hold after a user's actions, kept alongside them by the
// random-action test: the text, the undo and redo steps, the point where it was last opened or
// saved (hand-made edits are those away from it) and the file format it saves in.
#pragma once

#include "text/TextFileFormat.h"

#include <QString>
#include <optional>
#include <vector>

class EditorModel {
public:
    [[nodiscard]] const QString& Text() const { return steps_[current_].text; }
    [[nodiscard]] bool Modified() const { return savePoint_ != current_; }
    [[nodiscard]] const scrivane::TextFileFormat& Format() const { return format_; }
    void SetEncoding(scrivane::TextEncoding encoding) { format_.encoding = encoding; }

    // Typing: consecutive typing without a jump of the caret is undone as one step, as the
    // editor joins it, also when undo or redo has brought that step back.
    void Type(qsizetype at, const QString& typed);
    // Any other edit is its own undo step.
    void Edit(const QString& text);
    // Text replaced as a whole (opened, delivered by a run): no undo steps, unmodified.
    void Replace(const QString& text, const scrivane::TextFileFormat& format);
    void Saved();
    // False when there is nothing to undo (redo).
    bool Undo();
    bool Redo();

private:
    struct Step {
        QString text;
        // Where its typing ended; -1 for a step that was not typed.
        qsizetype typingEnd = -1;
        // Whether typing may go on in it: not once an edit other than typing followed it.
        bool joinable = true;
    };

    void DropRedo();
    void Push(const QString& text);

    std::vector<Step> steps_{Step{}};
    std::size_t current_ = 0;
    // Where the text was last opened or saved; none once the edits after it were undone and
    // replaced by others.
    std::optional<std::size_t> savePoint_ = 0;
    scrivane::TextFileFormat format_;
};
