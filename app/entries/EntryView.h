// What the source editor shows of a whole file: the whole text, or one entry point's extracted
// text with the file's line numbers in the gutter. The whole text waits aside, as it was, while
// an entry point is shown, and comes back unchanged; the shown text's hand edits are settled
// before the editor switches away from it, as a file's are.
#pragma once

#include "entries/SourceOutline.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace scrivane {

class TCodeEditor;
class TEntryBanner;
class TEntryList;

class TEntryView : public QObject {
    Q_OBJECT
public:
    // `save` saves the shown text when its edits are to be kept (false when cancelled or failed).
    TEntryView(TCodeEditor& editor, TEntryList& list, TEntryBanner& banner,
               std::function<bool()> save, QObject* parent);

    // The editor holds a whole file again (opened, dropped, taken from the builder, or its tables
    // changed): its outline is made from `tables`, which must outlive the view.
    void WholeTextReplaced(const ReferenceTables& tables, const QString& fileName);
    // The whole file's name, for the banner.
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    // Shows an entry point (its index in the outline's rows); false when it is not shown, because
    // the shown text's edits were kept or the outline changed under the list.
    bool Choose(int entry);
    // Shows the whole file again; false when the shown text's edits were kept.
    bool ShowWhole();
    // No choosing while a run reads the editor.
    void SetEnabled(bool enabled);

    [[nodiscard]] std::optional<int> Shown() const { return shown_; }
    // Of the shown entry point: the file's number of each editor line, its findings, the name
    // its result is saved under (empty while the whole file is shown).
    [[nodiscard]] std::vector<int> FileLines() const;
    [[nodiscard]] std::vector<ReportEntry> Findings(TextLanguage language) const;
    [[nodiscard]] QString ResultFileName() const;
    // The editor line (from 1) that shows a line of the file, or the nearest shown after it.
    [[nodiscard]] int EditorLineOf(int fileLine) const;
    [[nodiscard]] const TSourceOutline* Current() const { return outline_.get(); }

signals:
    // The editor switched between the whole file and an entry point.
    void ShownChanged();

private:
    void Refresh();
    void ShowText(const std::string& utf8, bool modified);
    [[nodiscard]] bool ShownEditsSettled();

    TCodeEditor& editor_;
    TEntryList& list_;
    TEntryBanner& banner_;
    std::function<bool()> save_;
    const ReferenceTables* tables_ = nullptr;
    QString fileName_;
    std::unique_ptr<TSourceOutline> outline_;
    std::optional<int> shown_;
    std::vector<int> shownLines_;
    // While an entry point is shown: the whole text as the editor held it, and whether it had
    // hand edits then.
    std::string whole_;
    bool wholeModified_ = false;
    // The whole text was edited since its outline was made.
    bool stale_ = false;
    bool replacing_ = false;
    QTimer refreshTurn_;
};

} // namespace scrivane
