/*
 * Keeps the editor, the list and the banner in step as the editor switches between a whole text
 * and one entry point's lines. While shown_ is empty the editor itself holds the whole text; once
 * it is set, whole_ holds that text and the editor holds the extract. Choose moves the text aside
 * and ShowWhole puts it back, both after the extract's edits are settled. Edits to the whole text
 * set stale_, and Refresh then remakes the outline, called by the timer after a pause or by Choose
 * at the latest.
 */
#include "entries/EntryView.h"

#include "editor/CodeEditor.h"
#include "entries/EntryBanner.h"
#include "entries/EntryList.h"
#include "files/UnsavedEdits.h"
#include "language/AppLanguage.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

namespace scrivane {
namespace {

// A whole text edited by hand gets a fresh outline once typing has paused this long, up to this
// size; a larger one gets it when an entry point is chosen.
constexpr int kRefreshPauseMs = 1000;
// 8 << 20 is 8,388,608 bytes; a text of exactly that length already counts as too large.
constexpr std::size_t kRefreshedWhileTyping = std::size_t{8} << 20;

// Other modification notices, such as styling, must not mark the outline stale. These two arrive
// before the text changes, so length() in the handler is still the old length.
constexpr unsigned long kTextChanges =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

} // namespace

TEntryView::TEntryView(TCodeEditor& editor, TEntryList& list, TEntryBanner& banner,
                       std::function<bool()> save, QObject* parent)
    : QObject(parent), editor_(editor), list_(list), banner_(banner), save_(std::move(save)) {
    setObjectName(QStringLiteral("Entries"));
    refreshTurn_.setSingleShot(true);
    refreshTurn_.setInterval(kRefreshPauseMs);
    // Not while a run reads the editor: SetEnabled starts the turn again.
    connect(&refreshTurn_, &QTimer::timeout, this, [this] {
        // Checked again because things can change during the pause: once an entry point is shown,
        // the editor holds just its lines, and Refresh would make an outline of those instead of
        // the whole text.
        if (stale_ && !shown_ && list_.isEnabled()) {
            Refresh();
        }
    });
    connect(&list_, &TEntryList::EntryChosen, this, [this](int entry) { Choose(entry); });
    connect(banner_.BtnWholeFile, &QPushButton::clicked, this, [this] { ShowWhole(); });
    connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                // replacing_ covers the changes ShowText makes itself. ShowWhole needs it, as it
                // has already reset shown_ by then. Edits to a shown entry point leave whole_ as
                // it was, so its outline still fits.
                if (replacing_ || shown_ ||
                    (static_cast<unsigned long>(type) & kTextChanges) == 0) {
                    return;
                }
                stale_ = true;
                if (static_cast<std::size_t>(editor_.length()) < kRefreshedWhileTyping) {
                    refreshTurn_.start();
                }
            });
}

// The new text must be in the editor before this call, because Refresh reads it from there. A text
// set aside in whole_ is dropped without settling any edits.
void TEntryView::WholeTextReplaced(const ReferenceTables& tables, const QString& fileName) {
    tables_ = &tables;
    fileName_ = fileName;
    shown_.reset();
    shownLines_.clear();
    whole_.clear();
    whole_.shrink_to_fit();
    editor_.SetLineNumbers({});
    banner_.setVisible(false);
    Refresh();
    emit ShownChanged();
}

// May run only while the editor holds the whole text. Without tables, or when Make fails, outline_
// is null and the list gets no rows, which hides it. The old outline is destroyed here, so
// references into its rows end with it.
void TEntryView::Refresh() {
    stale_ = false;
    refreshTurn_.stop();
    outline_ =
        tables_ == nullptr
            ? nullptr
            : TSourceOutline::Make(editor_.Utf8View(), static_cast<std::size_t>(editor_.lines()),
                                   editor_.FileFormat(), *tables_, WindowLanguage());
    list_.SetRows(outline_ ? outline_->Rows() : std::vector<EntryRow>{});
    list_.MarkShown(-1);
}

bool TEntryView::Choose(int entry) {
    if (outline_ == nullptr || entry == shown_) {
        return false;
    }
    // The click has already moved the list's selection, so a refused switch puts it back on the
    // entry still shown.
    if (!ShownEditsSettled()) {
        list_.MarkShown(*shown_);
        return false;
    }
    // Going from one entry point straight to another skips this block: whole_ already holds the
    // whole text, and the editor holds an extract that must not overwrite it.
    if (!shown_) {
        if (stale_) {
            // Copied, because Refresh destroys the outline that owns the row.
            const QString label = outline_->Rows().at(static_cast<std::size_t>(entry)).label;
            Refresh();
            const std::vector<EntryRow>& rows =
                outline_ ? outline_->Rows() : std::vector<EntryRow>{};
            // The index was picked from the old rows. If the thread at row 2 was deleted, row 3
            // has moved up to 2, and the label no longer matches; nothing is shown then, and the
            // list already has the new rows to choose from.
            if (static_cast<std::size_t>(entry) >= rows.size() ||
                rows[static_cast<std::size_t>(entry)].label != label) {
                return false;
            }
        }
        // The view points into the editor's own text, so it is copied, and the modified state
        // read, before ShowText replaces both.
        const std::string_view whole = editor_.Utf8View();
        whole_.assign(whole.data(), whole.size());
        wholeModified_ = editor_.isModified();
    }
    const auto index = static_cast<std::size_t>(entry);
    const EntryRow& row = outline_->Rows().at(index);
    shown_ = entry;
    shownLines_ = outline_->FileLines(index);
    editor_.SetLineNumbers(shownLines_);
    ShowText(outline_->EditorText(index), false);
    banner_.ShowEntry(row.kind, row.label, fileName_, row.lines, outline_->TotalLines());
    list_.MarkShown(entry);
    emit ShownChanged();
    return true;
}

bool TEntryView::ShowWhole() {
    if (!shown_) {
        return true;
    }
    if (!ShownEditsSettled()) {
        return false;
    }
    shown_.reset();
    shownLines_.clear();
    editor_.SetLineNumbers({});
    // Restores the modified mark along with the text, so edits made before the switch still count
    // as unsaved. The outline needs no remaking, since Choose refreshed a stale one before setting
    // the text aside.
    ShowText(whole_, wholeModified_);
    whole_.clear();
    whole_.shrink_to_fit();
    banner_.setVisible(false);
    list_.MarkShown(-1);
    emit ShownChanged();
    return true;
}

void TEntryView::ShowText(const std::string& utf8, bool modified) {
    replacing_ = true;
    // Through BeginReplace, which keeps the buffers of a large old text for the new one.
    editor_.BeginReplace(utf8.size());
    editor_.AppendUtf8(utf8);
    editor_.EndReplace();
    if (modified) {
        editor_.MarkModified();
    }
    replacing_ = false;
}

bool TEntryView::ShownEditsSettled() {
    return !shown_ || SettleEdits(editor_.window(), editor_, EditorSide::Entry, save_);
}

void TEntryView::SetEnabled(bool enabled) {
    list_.setEnabled(enabled);
    banner_.BtnWholeFile->setEnabled(enabled);
    // A timeout that came while the list was disabled did nothing and left stale_ set, so the
    // pause starts anew here.
    if (enabled && stale_ && static_cast<std::size_t>(editor_.length()) < kRefreshedWhileTyping) {
        refreshTurn_.start();
    }
}

std::vector<int> TEntryView::FileLines() const {
    return shownLines_;
}

std::vector<ReportEntry> TEntryView::Findings(TextLanguage language) const {
    if (!shown_ || outline_ == nullptr) {
        return {};
    }
    return outline_->Findings(static_cast<std::size_t>(*shown_), language);
}

QString TEntryView::ResultFileName() const {
    if (!shown_ || outline_ == nullptr) {
        return {};
    }
    return outline_->ResultFileName(static_cast<std::size_t>(*shown_));
}

int TEntryView::EditorLineOf(int fileLine) const {
    if (!shown_) {
        return fileLine;
    }
    const auto at = std::lower_bound(shownLines_.begin(), shownLines_.end(), fileLine);
    return static_cast<int>(std::min(at - shownLines_.begin(),
                                     static_cast<std::ptrdiff_t>(shownLines_.size()) - 1)) +
           1;
}

} // namespace scrivane
