// The outline of the source editor's whole text, as the window shows it: a row per entry point
// for the list, and what showing and converting one of them takes from the whole file.
#pragma once

#include "Outline.h"
#include "ReferenceTables.h"
#include "SourceLines.h"
#include "text/TextFileFormat.h"

#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

struct EntryRow {
    EntryKind kind = EntryKind::Main;
    QString label;
    QString threadName; // from its name_thread line, empty when it has none
    int lines = 0;      // reached lines
    bool findings = false;
};

class TSourceOutline {
public:
    // Null when the text cannot be encoded as `format` says or a line's opcode cannot be read:
    // the conversion says why. `lines` is the editor's count of them.
    static std::unique_ptr<TSourceOutline> Make(std::string_view editorUtf8, std::size_t lines,
                                                const TextFileFormat& format,
                                                const ReferenceTables& tables,
                                                TextLanguage language);

    [[nodiscard]] const std::vector<EntryRow>& Rows() const { return rows_; }
    [[nodiscard]] int TotalLines() const { return static_cast<int>(source_.LineCount()); }
    // The entry point's lines as the editor's UTF-8 text.
    [[nodiscard]] std::string EditorText(std::size_t entry) const;
    // The whole file's number of each of those lines, from 1.
    [[nodiscard]] std::vector<int> FileLines(std::size_t entry) const;
    // What a conversion of the entry point's text cannot see by itself, with the file's lines.
    [[nodiscard]] std::vector<ReportEntry> Findings(std::size_t entry, TextLanguage language) const;
    // Where a converted entry point is saved: LABEL.cm for a mission, LABEL.cs otherwise.
    [[nodiscard]] QString ResultFileName(std::size_t entry) const;

    TSourceOutline(SourceText source, TextEncoding encoding);

private:
    void MakeRows(const ReferenceTables& tables, TextLanguage language);

    SourceText source_;
    TextEncoding encoding_;
    Outline outline_;
    std::vector<EntryRow> rows_;
};

} // namespace scrivane
