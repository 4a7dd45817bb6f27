// One editor on its own: what it tells an input method, how it colours a text shown far from
// where it was last coloured, and the state a replaced text leaves.
#include "CodeEditor.h"

#include <QInputMethodQueryEvent>
#include <QTest>

using namespace scrivane;

namespace {

QVariant AskInputMethod(QWidget& editor, Qt::InputMethodQuery query) {
    QInputMethodQueryEvent event(query);
    QCoreApplication::sendEvent(&editor, &event);
    return event.value(query);
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        editor_ = std::make_unique<TCodeEditor>(highlighter_, TCodeEditor::Options{}, nullptr);
    }

    // Columns and the text are in characters, whatever their UTF-8 length; an anchor on another
    // line stops at the caret line's nearer end.
    void InputMethodSeesTheCaretLine_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("caretColumn");
        QTest::addColumn<int>("anchorColumn");
        // "ab\nПривет 1\ncd": the middle line starts at byte 3 and ends at byte 17.
        QTest::newRow("caret at the line's start") << 3 << 3 << "Привет 1" << 0 << 0;
        QTest::newRow("after two letters") << 7 << 7 << "Привет 1" << 2 << 2;
        QTest::newRow("selection within the line") << 5 << 17 << "Привет 1" << 8 << 1;
        QTest::newRow("anchor on the line above") << 1 << 9 << "Привет 1" << 3 << 0;
        QTest::newRow("anchor on the line below") << 19 << 5 << "Привет 1" << 1 << 8;
        QTest::newRow("last line") << 18 << 20 << "cd" << 2 << 0;
    }

    void InputMethodSeesTheCaretLine() {
        QFETCH(int, anchor);
        QFETCH(int, caret);
        editor_->SetPlainText(QStringLiteral("ab\nПривет 1\ncd"));
        editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor),
                               static_cast<long>(caret));
        QTEST(AskInputMethod(*editor_, Qt::ImSurroundingText).toString(), "line");
        QTEST(AskInputMethod(*editor_, Qt::ImCursorPosition).toInt(), "caretColumn");
        QTEST(AskInputMethod(*editor_, Qt::ImAnchorPosition).toInt(), "anchorColumn");
    }

private:
    TSannyHighlighter highlighter_;
    std::unique_ptr<TCodeEditor> editor_;
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
