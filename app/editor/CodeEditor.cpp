#include "editor/CodeEditor.h"

#include "editor/EditorAccessibility.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <cstdint>

namespace scrivane {
namespace {

// QScintilla sizes its styles in points: 13 pixels are 10 points, 11 pixels 8 points.
QFont EditorFont(int pointSize) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    return font;
}

// The notices the editor always listens to: they say where the text is about to change.
constexpr unsigned long kChangeNotices =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

// An old text from this size on goes piece by piece in BeginReplace: below it, freeing and
// faulting in the buffers takes less time than deleting the text.
constexpr std::size_t kKeptBuffersFrom = std::size_t{8} << 20;

// The first indicator Scintilla leaves to its container; the lexer draws none.
constexpr int kAskedIndicator = QsciScintillaBase::INDIC_CONTAINER;
const QColor kAskedColour(0xFF, 0x9A, 0x30);
// Of 255: the fill lets the line's colours through, the outline stands out.
constexpr int kAskedFillAlpha = 90;
constexpr int kAskedOutlineAlpha = 220;

int DigitCount(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

} // namespace

TCodeEditor::TCodeEditor(TSannyHighlighter& highlighter, Options options, QWidget* parent)
    : QsciScintilla(parent), lexer_(new TSannyQsciLexer(highlighter, this)), options_(options) {
    InstallEditorAccessibility(staticMetaObject);
    setUtf8(true);
    setEolMode(EolUnix);
    lexer_->SetBaseFont(EditorFont(10));
    setLexer(lexer_);
    SetUpView(options);
    gutterStyle_.setFont(EditorFont(8));
    gutterStyle_.setColor(QColor(Qt::black));
    gutterStyle_.setPaper(QApplication::palette().color(QPalette::Button));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { RefreshGutter(); });
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] { emit ZoomChanged(Zoom()); });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                if ((static_cast<unsigned long>(type) & kChangeNotices) == 0) {
                    return;
                }
                lexer_->TextChanging(position);
                if (watching_) {
                    watching_ = false;
                    emit Edited();
                }
            });
}

void TCodeEditor::SetUpView(const Options& options) {
    setAutoIndent(true);
    setIndentationsUseTabs(false);
    setTabWidth(8);
    setTabIndents(true);
    setBackspaceUnindents(true);
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setEdgeColor(QColor(0xC0, 0xC0, 0xC0));
    setCaretLineVisible(false);
    setMarginType(0, TextMarginRightJustified);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, static_cast<unsigned long>(SCVS_USERACCESSIBLE));
    SendScintilla(SCI_SETENDATLASTLINE, static_cast<unsigned long>(!options.scrollPastEnd));
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    SendScintilla(SCI_SETMOUSEDOWNCAPTURES, 1UL);
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    // QScintilla answers every insertion and deletion notice by counting characters from the
    // start of the document, which makes typing in a large file slow. The gutter follows
    // SCN_UPDATEUI and styling SCN_STYLENEEDED; the lexer and WatchNextChange need only to hear
    // where the text is about to change, which QScintilla passes on as it is.
    SendScintilla(SCI_SETMODEVENTMASK, kChangeNotices);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    viewport()->setAcceptDrops(true);
    indicatorDefine(FullBoxIndicator, kAskedIndicator);
    setIndicatorForegroundColor(kAskedColour, kAskedIndicator);
    SendScintilla(SCI_INDICSETALPHA, kAskedIndicator, kAskedFillAlpha);
    SendScintilla(SCI_INDICSETOUTLINEALPHA, kAskedIndicator, kAskedOutlineAlpha);
    SendScintilla(SCI_INDICSETUNDER, kAskedIndicator, 1L);
}

void TCodeEditor::SetFileFormat(const TextFileFormat& format) {
    format_ = format;
    SetEncoding(format.encoding);
}

void TCodeEditor::SetEncoding(TextEncoding encoding) {
    format_.encoding = encoding;
    if (format_.encoding != TextEncoding::Utf8) {
        format_.byteOrderMark = false;
    }
    lexer_->SetEncoding(encoding);
    // Styles from the start again as lines come into view: colouring a text of tens of
    // megabytes at once takes seconds.
    SendScintilla(SCI_STARTSTYLING, 0UL);
    viewport()->update();
}

void TCodeEditor::SetPlainText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    SetUtf8Text({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

void TCodeEditor::SetUtf8Text(std::string_view utf8) {
    // In one piece, nothing would spread the old text's deletion.
    StartReplace(utf8.size(), false);
    AppendUtf8(utf8);
    EndReplace();
}

// Deleting the whole text makes Scintilla free its text and style buffers, and the fresh ones
// of a large text take the window's thread long to fault in page by page. So a text about as
// large as a large old one goes in ahead of it, and the old text goes a share with each piece:
// the buffers stay, and the deletion is spread over the pieces.
void TCodeEditor::BeginReplace(std::size_t expectedBytes) {
    StartReplace(expectedBytes, true);
}

void TCodeEditor::StartReplace(std::size_t expectedBytes, bool keepBuffers) {
    readOnlyBeforeReplace_ = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    const auto oldBytes = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    if (!keepBuffers || oldBytes < kKeptBuffersFrom || oldBytes / 2 > expectedBytes) {
        SendScintilla(SCI_CLEARALL);
        oldBytesLeft_ = 0;
    } else {
        oldBytesLeft_ = oldBytes;
        SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
        SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    }
    expectedBytesLeft_ = expectedBytes;
    // Growing the text buffer piece by piece would copy it whole each time it fills up.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(std::max(expectedBytes, oldBytes)));
    setReadOnly(true);
}

void TCodeEditor::AppendUtf8(std::string_view utf8) {
    setReadOnly(false);
    // The old text's share goes first, at least as many bytes as come in, so that the text
    // never outgrows the buffers; all of it is gone once the expected bytes are in.
    const std::size_t share =
        utf8.size() >= expectedBytesLeft_
            ? oldBytesLeft_
            : std::max(utf8.size(), oldBytesLeft_ * utf8.size() / expectedBytesLeft_);
    DropOldBytes(std::min(share, oldBytesLeft_));
    expectedBytesLeft_ -= std::min(utf8.size(), expectedBytesLeft_);
    const long at = SendScintilla(SCI_GETLENGTH) - static_cast<long>(oldBytesLeft_);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(at), at);
    SendScintilla(SCI_REPLACETARGET, static_cast<std::uintptr_t>(utf8.size()), utf8.data());
    setReadOnly(true);
}

void TCodeEditor::DropOldBytes(std::size_t count) {
    if (count == 0) {
        return;
    }
    const long end = SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_DELETERANGE,
                  static_cast<unsigned long>(end - static_cast<long>(oldBytesLeft_)),
                  static_cast<long>(count));
    oldBytesLeft_ -= count;
}

void TCodeEditor::EndReplace() {
    setReadOnly(false);
    DropOldBytes(oldBytesLeft_);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_GOTOPOS, 0UL);
    setReadOnly(readOnlyBeforeReplace_);
    RefreshGutter();
}

QString TCodeEditor::PlainText() const {
    const std::string_view utf8 = Utf8View();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string_view TCodeEditor::Utf8View() const {
    const auto* text = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {text, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH))};
}

void TCodeEditor::ShowLine(int line) {
    const auto index = static_cast<unsigned long>(std::clamp(line, 1, lines()) - 1);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, index);
    // The caret goes to the line's start, so a long line shows its beginning.
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(end), start);
    CentreLine(index);
}

void TCodeEditor::CentreLine(unsigned long index) {
    const long row = SendScintilla(SCI_VISIBLEFROMDOCLINE, index);
    const long rows = SendScintilla(SCI_LINESONSCREEN);
    SendScintilla(SCI_SETFIRSTVISIBLELINE,
                  static_cast<unsigned long>(std::max(0L, row - rows / 2)));
}

// The line's end is in the highlight, so that an empty line shows it too.
void TCodeEditor::MarkAskedLine(int line) {
    ClearAskedLine();
    const auto index = static_cast<unsigned long>(std::clamp(line, 1, lines()) - 1);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, index);
    const long next = SendScintilla(SCI_POSITIONFROMLINE, index + 1);
    const long end = next < 0 ? SendScintilla(SCI_GETLENGTH) : next;
    SendScintilla(SCI_SETINDICATORCURRENT, kAskedIndicator);
    SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    CentreLine(index);
}

void TCodeEditor::ClearAskedLine() {
    SendScintilla(SCI_SETINDICATORCURRENT, kAskedIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
}

int TCodeEditor::AskedLine() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    long start = 0;
    if (SendScintilla(SCI_INDICATORVALUEAT, kAskedIndicator, 0L) == 0) {
        start = SendScintilla(SCI_INDICATOREND, kAskedIndicator, 0L);
    }
    if (start >= length || SendScintilla(SCI_INDICATORVALUEAT, kAskedIndicator, start) == 0) {
        return -1;
    }
    return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)));
}

void TCodeEditor::MarkModified() {
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_INSERTTEXT, std::uintptr_t{0}, " ");
    SendScintilla(SCI_DELETERANGE, 0UL, 1L);
    SendScintilla(SCI_ENDUNDOACTION);
}

void TCodeEditor::WatchNextChange() {
    watching_ = true;
}

void TCodeEditor::SetNumbering(bool shown) {
    numbering_ = shown;
    RefreshGutter();
}

void TCodeEditor::SetLineNumbers(std::vector<int> numbers) {
    lineNumbers_ = std::move(numbers);
    RefreshGutter();
}

QString TCodeEditor::GutterText(int line) const {
    if (!numbering_) {
        return {};
    }
    return MarginTextOf(line).trimmed();
}

QString TCodeEditor::MarginTextOf(int line) const {
    const auto index = static_cast<unsigned long>(line);
    const long length = SendScintilla(SCI_MARGINGETTEXT, index, static_cast<void*>(nullptr));
    QByteArray bytes(static_cast<qsizetype>(length) + 1, '\0');
    SendScintilla(SCI_MARGINGETTEXT, index, static_cast<void*>(bytes.data()));
    bytes.truncate(static_cast<qsizetype>(length));
    return QString::fromUtf8(bytes);
}

void TCodeEditor::RefreshGutter() {
    if (!numbering_) {
        if (marginWidth(0) != 0) {
            setMarginWidth(0, 0);
        }
        return;
    }
    const int lineCount = lines();
    const int highest = lineNumbers_.empty() ? lineCount : lineNumbers_.back();
    const int digits = std::max(4, DigitCount(highest));
    const QFontMetrics metrics(gutterStyle_.font());
    const int width = metrics.horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 5;
    if (digits != digits_ || marginWidth(0) != width) {
        digits_ = digits;
        setMarginWidth(0, width);
    }
    const auto first = static_cast<int>(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const auto shown = static_cast<int>(SendScintilla(SCI_LINESONSCREEN)) + 1;
    for (int line = first; line < std::min(lineCount, first + shown); ++line) {
        const QString text = NumberText(line);
        if (MarginTextOf(line) != text) {
            setMarginText(line, text, gutterStyle_);
        }
    }
}

QString TCodeEditor::NumberText(int line) const {
    if (lineNumbers_.empty()) {
        return QString::number(line + 1).rightJustified(digits_, QLatin1Char('0')) +
               QLatin1Char(' ');
    }
    const auto index = static_cast<std::size_t>(line);
    if (index >= lineNumbers_.size()) {
        return QString(digits_ + 1, QLatin1Char(' '));
    }
    return QString::number(lineNumbers_[index]).rightJustified(digits_, QLatin1Char('0')) +
           QLatin1Char(' ');
}

void TCodeEditor::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
    }
    QsciScintilla::mousePressEvent(event);
}

void TCodeEditor::contextMenuEvent(QContextMenuEvent* event) {
    if (contextMenu_ == nullptr) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    contextMenu_->popup(event->globalPos());
    event->accept();
}

void TCodeEditor::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (Zoomed(event->key(), mods)) {
        event->accept();
        return;
    }
    if (TypesNothing(*event, mods)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_End && (mods == Qt::NoModifier || mods == Qt::ShiftModifier) &&
        MoveToTextEnd(mods == Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

// Ctrl with "+" (typed with or without Shift, or on the keypad) or "=" zooms in, with "-" out,
// and with "0" back to the font's own size.
bool TCodeEditor::Zoomed(int key, Qt::KeyboardModifiers mods) {
    if (!mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier)) {
        return false;
    }
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    case Qt::Key_0:
        zoomTo(0);
        return true;
    default:
        return false;
    }
}

// QScintilla types the character of a Ctrl or Alt chord it has no command for. An Alt chord is
// left to the window (a caption's mnemonic) even when QScintilla has a command for it. Ctrl+Alt
// is left alone: it is how some keyboards type their third-level characters.
bool TCodeEditor::TypesNothing(const QKeyEvent& event, Qt::KeyboardModifiers mods) const {
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (ctrl == alt || event.text().isEmpty() || !event.text().front().isPrint()) {
        return false;
    }
    return alt ||
           standardCommands()->boundTo(event.key() | static_cast<int>(mods.toInt())) == nullptr;
}

void TCodeEditor::SetZoom(int level) {
    zoomTo(level);
}

int TCodeEditor::Zoom() const {
    return static_cast<int>(SendScintilla(SCI_GETZOOM));
}

QVariant TCodeEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImSurroundingText:
        return CaretLineText();
    case Qt::ImCursorPosition:
        return CaretLineColumn(SendScintilla(SCI_GETCURRENTPOS));
    case Qt::ImAnchorPosition:
        return CaretLineColumn(SendScintilla(SCI_GETANCHOR));
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
}

QByteArray TCodeEditor::TextRange(long start, long end) const {
    // The range is copied with a terminating NUL.
    QByteArray bytes(static_cast<qsizetype>(end - start) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    return bytes;
}

QString TCodeEditor::CaretLineText() const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    return QString::fromUtf8(TextRange(SendScintilla(SCI_POSITIONFROMLINE, line),
                                       SendScintilla(SCI_GETLINEENDPOSITION, line)));
}

// A position outside the caret's line, as an anchor may be, is taken to the line's nearer end.
int TCodeEditor::CaretLineColumn(long position) const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    return static_cast<int>(
        QString::fromUtf8(TextRange(start, std::clamp(position, start, end))).size());
}

// End goes first to the end of the line's text without its trailing blanks and tabs.
bool TCodeEditor::MoveToTextEnd(bool extend) {
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    const QString text = this->text(line);
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char('\n') || text[end - 1] == QLatin1Char('\r'))) {
        --end;
    }
    qsizetype trimmed = end;
    while (trimmed > 0 &&
           (text[trimmed - 1] == QLatin1Char(' ') || text[trimmed - 1] == QLatin1Char('\t'))) {
        --trimmed;
    }
    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long target = linePos + static_cast<long>(text.left(trimmed).toUtf8().size());
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (trimmed == end || caret == target) {
        return false;
    }
    SendScintilla(extend ? SCI_SETCURRENTPOS : SCI_GOTOPOS, static_cast<unsigned long>(target));
    if (!extend) {
        return true;
    }
    SendScintilla(SCI_SCROLLCARET);
    return true;
}

bool TCodeEditor::CarriesFiles(const QMimeData* mime) const {
    return mime != nullptr && mime->hasUrls();
}

bool TCodeEditor::TakeFileDrag(QDragMoveEvent* event) const {
    if (!CarriesFiles(event->mimeData())) {
        return false;
    }
    if (options_.acceptsFiles) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    return true;
}

void TCodeEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeFileDrag(event)) {
        QsciScintilla::dragEnterEvent(event);
    }
}

void TCodeEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeFileDrag(event)) {
        QsciScintilla::dragMoveEvent(event);
    }
}

void TCodeEditor::dropEvent(QDropEvent* event) {
    if (!CarriesFiles(event->mimeData())) {
        QsciScintilla::dropEvent(event);
        return;
    }
    if (!options_.acceptsFiles) {
        event->ignore();
        return;
    }
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    event->acceptProposedAction();
    if (!paths.isEmpty()) {
        emit FilesDropped(paths);
    }
}

} // namespace scrivane
