/*
 * Marks changed lines in a margin of the source and result editors, shows tooltips over the
 * margins and moves the caret between marks. One table drives it: a kind's position in kKinds is
 * its marker number in the editor, and kChangeMask has a bit for each entry. The constructor of
 * TChangeMarks defines the markers, and Show places them from the line map. TipAt and GoToChange
 * then ask the editor which lines are marked, so a cleared mark has neither a tooltip nor a stop
 * for the caret.
 */
#include "changes/ChangeMarks.h"

#include "changes/LineMapIndex.h"
#include "editor/CodeEditor.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <array>

namespace scrivane {
namespace {

// Markers 0 to 3, shown in margin 1; the linked-line highlight uses a later number.
constexpr int kChangeMargin = 1;
constexpr int kChangeMarginWidth = 12;

struct ChangeKind {
    LineChange change;
    QsciScintilla::MarkerSymbol symbol;
    QColor colour;
    const char* name; // translated when shown
};

// The one translation context of this file's texts, with the table of them that it translates.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChangeMarks)
public:
    // The order sets the marker numbers: Rewritten 0, Replaced 1, Kept 2, Deleted 3. A fifth entry
    // would take marker 4, which must not be in use for anything else.
    static inline const std::array<ChangeKind, 4> kKinds = {{
        {LineChange::Rewritten, QsciScintilla::SmallRectangle, QColor(0x3A, 0x6E, 0xC8),
         QT_TR_NOOP("Переписана: переменные заменены")},
        {LineChange::Replaced, QsciScintilla::RightArrow, QColor(0xE0, 0x80, 0x10),
         QT_TR_NOOP("Заменена")},
        {LineChange::Kept, QsciScintilla::Circle, QColor(0x2E, 0x9A, 0x3C),
         QT_TR_NOOP("Оставлена")},
        {LineChange::Deleted, QsciScintilla::Minus, QColor(0xD0, 0x20, 0x20),
         QT_TR_NOOP("Удалена")},
    }};
};

// Four kinds give (1 << 4) - 1 = 15, that is bits 0 to 3.
constexpr unsigned kChangeMask = (1U << Texts::kKinds.size()) - 1;

// Gives -1 for a change that is not in the table; callers take that as a line without a mark.
int MarkerOf(LineChange change) {
    for (std::size_t at = 0; at < Texts::kKinds.size(); ++at) {
        if (Texts::kKinds.at(at).change == change) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

void SetUpMargin(TCodeEditor& editor) {
    editor.setMarginType(kChangeMargin, QsciScintilla::SymbolMargin);
    // The mask keeps markers of other numbers out of this margin.
    editor.setMarginMarkerMask(kChangeMargin, static_cast<int>(kChangeMask));
    editor.setMarginWidth(kChangeMargin, kChangeMarginWidth);
    for (std::size_t at = 0; at < Texts::kKinds.size(); ++at) {
        const int marker = static_cast<int>(at);
        editor.markerDefine(Texts::kKinds.at(at).symbol, marker);
        editor.setMarkerBackgroundColor(Texts::kKinds.at(at).colour, marker);
        editor.setMarkerForegroundColor(Texts::kKinds.at(at).colour, marker);
    }
}

// Deletes marker by marker, so that markers set for other purposes stay.
void ClearMarks(TCodeEditor& editor) {
    for (std::size_t at = 0; at < Texts::kKinds.size(); ++at) {
        editor.markerDeleteAll(static_cast<int>(at));
    }
}

int MarginsWidth(const TCodeEditor& editor) {
    int width = 0;
    for (int margin = 0; margin < editor.margins(); ++margin) {
        width += editor.marginWidth(margin);
    }
    return width;
}

// Scintilla gives the text position nearest to the point, so a point over the margin still leads
// to the line beside it.
int LineAtPoint(TCodeEditor& editor, QPoint point) {
    const auto position =
        editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT,
                             static_cast<unsigned long>(point.x()), static_cast<long>(point.y()));
    return static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                                 static_cast<unsigned long>(position)));
}

} // namespace

QString ChangeTip(const ResultLine& line) {
    const int marker = MarkerOf(line.change);
    if (marker < 0) {
        return {};
    }
    QString name = Texts::tr(Texts::kKinds.at(static_cast<std::size_t>(marker)).name);
    // A rewritten line is described by its name alone. The other kinds add the opcode, padded to
    // four digits in upper case: 0x4e becomes 004E.
    if (line.change == LineChange::Rewritten) {
        return name;
    }
    //: %1: what became of the line (replaced, kept, deleted); %2: the opcode, four hexadecimal
    //: digits
    return Texts::tr("%1: опкод %2")
        .arg(name, QStringLiteral("%1").arg(line.opcode, 4, 16, QLatin1Char('0')).toUpper());
}

TChangeMarks::TChangeMarks(TCodeEditor& source, TCodeEditor& result, const TLineMapIndex& index,
                           QObject* parent)
    : QObject(parent), source_(source), result_(result), index_(index) {
    setObjectName(QStringLiteral("Marks"));
    // A scroll area gets its mouse and tooltip events through its viewport, so the filter goes
    // there and not on the editor. Both editors and the index are held by reference and must
    // outlive their use here.
    for (TCodeEditor* editor : {&source_, &result_}) {
        SetUpMargin(*editor);
        editor->viewport()->installEventFilter(this);
    }
}

void TChangeMarks::Show() {
    ClearAll();
    const std::vector<ResultLine>& lines = index_.Lines();
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const int marker = MarkerOf(lines[at].change);
        if (marker < 0) {
            continue;
        }
        const int line = static_cast<int>(at);
        result_.markerAdd(line, marker);
        const int sourceLine = lines[at].sourceLine - 1;
        if (sourceLine >= 0 && index_.ResultOf(sourceLine) == line) {
            source_.markerAdd(sourceLine, marker);
        }
    }
}

void TChangeMarks::ClearSource() {
    ClearMarks(source_);
}

void TChangeMarks::ClearAll() {
    ClearMarks(source_);
    ClearMarks(result_);
}

QString TChangeMarks::TipAt(const TCodeEditor& editor, int line) const {
    // Asks the editor and not the index: after ClearSource the index still maps the source lines,
    // but their tooltips must be gone.
    if ((editor.markersAtLine(line) & kChangeMask) == 0) {
        return {};
    }
    // A source line is first turned into its first result line. If it has none, ResultOf gives -1
    // and Entry returns nullptr.
    const ResultLine* entry = index_.Entry(&editor == &source_ ? index_.ResultOf(line) : line);
    return entry == nullptr ? QString() : ChangeTip(*entry);
}

bool TChangeMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    TCodeEditor& editor = watched == source_.viewport() ? source_ : result_;
    const auto* help = static_cast<QHelpEvent*>(event);
    // Covers all margins, not just the change margin. Further right the event goes on to the
    // editor.
    if (help->pos().x() >= MarginsWidth(editor)) {
        return false;
    }
    const QString tip = TipAt(editor, LineAtPoint(editor, help->pos()));
    if (tip.isEmpty()) {
        // Over a line without a mark, a tooltip left from another line is hidden, and the event
        // still counts as handled.
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), tip, editor.viewport());
    }
    return true;
}

bool GoToChange(TCodeEditor& editor, bool forward) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    // The search starts one line away from the caret, or a caret on a marked line would find that
    // same line again.
    const int found = forward ? editor.markerFindNext(line + 1, kChangeMask)
                              : editor.markerFindPrevious(line - 1, kChangeMask);
    if (found < 0) {
        return false;
    }
    editor.setCursorPosition(found, 0);
    editor.ensureLineVisible(found);
    return true;
}

} // namespace scrivane
