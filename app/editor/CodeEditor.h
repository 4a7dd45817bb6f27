// One of the two script editors (SynEdit1, SynEdit2): QScintilla set up like the original
// editor, coloured by the shared lexer, with a zero-padded line-number gutter, the Russian
// context menu, focus on right click, and the file format it last loaded. Ctrl with "+", "=",
// "-" and "0" zooms; a Ctrl chord without a command types nothing, and Alt chords are left to the
// window rather than typed.
#pragma once

#include "editor/SannyQsciLexer.h"
#include "text/TextFileFormat.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qscistyle.h>
#include <vector>

class QMenu;

namespace scrivane {

class TCodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    struct Options {
        bool acceptsFiles = false;  // eoDropFiles
        bool scrollPastEnd = false; // eoScrollPastEof
    };

    TCodeEditor(TSannyHighlighter& highlighter, Options options, QWidget* parent);

    [[nodiscard]] const TextFileFormat& FileFormat() const { return format_; }
    void SetFileFormat(const TextFileFormat& format);
    void SetEncoding(TextEncoding encoding);
    // Replaces the whole text; "\n" separates lines. The new text counts as unmodified.
    void SetPlainText(const QString& text);
    void SetUtf8Text(std::string_view utf8);
    // The same piece by piece, so that the caller can let events through between the pieces:
    // BeginReplace, AppendUtf8 for each piece, EndReplace. Until EndReplace the editor takes
    // no typing and records nothing to undo. An old text of 8 MiB or more, replaced by one at
    // least half as large, goes a share with each piece, and what is left of it shows after the
    // pieces. `expectedBytes` is the whole text's size, as far as the caller knows it.
    void BeginReplace(std::size_t expectedBytes);
    void AppendUtf8(std::string_view utf8);
    void EndReplace();
    // Counts the text as edited by hand without changing it (QScintilla can only clear the mark):
    // one undo step that changes nothing, whose undoing clears the mark again.
    void MarkModified();
    // The whole text, NUL characters included.
    [[nodiscard]] QString PlainText() const;
    // The editor's own buffer, made contiguous; valid until the text next changes. (Copying it
    // with SCI_GETTEXT goes byte by byte.)
    [[nodiscard]] std::string_view Utf8View() const;

    void SetNumbering(bool shown);
    [[nodiscard]] bool Numbering() const { return numbering_; }
    // The gutter's text against a document line (0-based), as last drawn.
    [[nodiscard]] QString GutterText(int line) const;
    [[nodiscard]] int GutterDigits() const { return digits_; }
    // The numbers the gutter shows against the lines (from 1, in the order of the lines), when the
    // text is a part of a larger one; a line beyond them shows none. Empty: each line its own.
    // Replacing the text keeps them.
    void SetLineNumbers(std::vector<int> numbers);

    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

    // Selects a line (1-based, kept inside the text) and scrolls it to the middle of the view.
    void ShowLine(int line);
    // Highlights the line a question asks about (1-based, kept inside the text) and scrolls it
    // to the middle of the view; the caret and the selection stay where they are, so that no
    // key can replace the line. One line at a time.
    void MarkAskedLine(int line);
    void ClearAskedLine();
    // The highlighted line (0-based), or -1.
    [[nodiscard]] int AskedLine() const;
    // Edited is emitted once, as the text is about to change next after this call.
    void WatchNextChange();

    // Scintilla's zoom: points added to every font's size, 0 for none.
    void SetZoom(int level);
    [[nodiscard]] int Zoom() const;

signals:
    void FilesDropped(const QStringList& paths);
    void Edited();
    // By a key, the mouse wheel or SetZoom.
    void ZoomChanged(int level);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // An input method is told about the caret's line only. QScintilla would hand it the caret's
    // paragraph, which in a script without blank lines is the whole text, after every key.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetUpView(const Options& options);
    // Scrolls a line (0-based) to the middle of the view.
    void CentreLine(unsigned long index);
    void RefreshGutter();
    [[nodiscard]] QString MarginTextOf(int line) const;
    [[nodiscard]] QString NumberText(int line) const;
    bool MoveToTextEnd(bool extend);
    bool Zoomed(int key, Qt::KeyboardModifiers mods);
    [[nodiscard]] bool TypesNothing(const QKeyEvent& event, Qt::KeyboardModifiers mods) const;
    // BeginReplace; with `keepBuffers` the old text goes piece by piece as the new one comes.
    void StartReplace(std::size_t expectedBytes, bool keepBuffers);
    // Deletes `count` bytes from the start of what is left of the text being replaced.
    void DropOldBytes(std::size_t count);
    // The caret's line (without its end), and where `position` falls in it, in characters.
    [[nodiscard]] QString CaretLineText() const;
    [[nodiscard]] QByteArray TextRange(long start, long end) const;
    [[nodiscard]] int CaretLineColumn(long position) const;
    // Accepts or refuses a drag of files; false when the drag carries none.
    [[nodiscard]] bool TakeFileDrag(QDragMoveEvent* event) const;
    [[nodiscard]] bool CarriesFiles(const QMimeData* mime) const;

    TSannyQsciLexer* lexer_;
    TextFileFormat format_;
    Options options_;
    QsciStyle gutterStyle_;
    QMenu* contextMenu_ = nullptr;
    bool numbering_ = false;
    bool readOnlyBeforeReplace_ = false;
    // While a text is being replaced: the old text's bytes still after the new pieces, and the
    // new text's bytes still expected.
    std::size_t oldBytesLeft_ = 0;
    std::size_t expectedBytesLeft_ = 0;
    bool watching_ = false;
    int digits_ = 4;
    std::vector<int> lineNumbers_;
};

} // namespace scrivane
