// One editor on its own: what it tells an input method, how it colours a text shown far from
// where it was last coloured, and the state a replaced text leaves.
#include "editor/CodeEditor.h"

#include <QInputMethodQueryEvent>
#include <QTest>
#include <cstdint>
#include <functional>

using namespace scrivane;

namespace {

// Lines that open, carry, close and only seem to open brace comments, repeated so that the
// view can stand thousands of lines below the styled part.
QByteArray BraceLines(int repeats) {
    const QByteArray lines[] = {
        "0001: wait 0",
        "{ a comment",
        "  still in it ' { \"",
        "} $X = 1 {inline} 'string {'",
        "0002: 'a{b' // {",
        "; {",
        "{$CLEO .cs}",
        "{$UNCLOSED",
        QByteArray("a\0{", 3),
        "{ x } {",
        "y }\r",
        "\"q\\\"{\"",
        "Привет {",
        "}",
        QByteArray("{ y \0 }", 7),
    };
    QByteArray text;
    for (int i = 0; i < repeats; ++i) {
        for (const QByteArray& line : lines) {
            text += line + '\n';
        }
    }
    return text;
}

QByteArray StylesOf(TCodeEditor& editor, long from, long to) {
    QByteArray styles;
    for (long pos = from; pos < to; ++pos) {
        styles += static_cast<char>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                                         static_cast<unsigned long>(pos)));
    }
    return styles;
}

void ColourFromTheStart(TCodeEditor& editor) {
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
}

void ShowFromLine(TCodeEditor& editor, long line) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                         static_cast<unsigned long>(line));
}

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

    // Lines shown far below the styled part are coloured as if every line above had been styled;
    // so are the lines passed over when they come into view, and after edits above the view.
    void LinesFarBelowColourAsAfterFullStyling() {
        const QByteArray text = BraceLines(400);
        TCodeEditor whole(highlighter_, TCodeEditor::Options{}, nullptr);
        whole.SetUtf8Text({text.constData(), static_cast<std::size_t>(text.size())});
        editor_->SetUtf8Text({text.constData(), static_cast<std::size_t>(text.size())});
        const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const auto compareFrom = [&](long line) {
            ShowFromLine(*editor_, line);
            QCOMPARE(editor_->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), line);
            ColourFromTheStart(whole);
            ColourFromTheStart(*editor_);
            const long from = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                     static_cast<unsigned long>(line));
            QCOMPARE(StylesOf(*editor_, from, length), StylesOf(whole, from, length));
        };
        // Every 15th line follows the line that a NUL leaves inside a comment.
        compareFrom(5100);
        // Nothing above the view was styled on the way.
        QCOMPARE(editor_->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), 0L);
        compareFrom(3000);
        compareFrom(1500);
        const auto edit = [&](const std::function<void(TCodeEditor&)>& change) {
            change(whole);
            change(*editor_);
        };
        // A quote before the brace of the line above the view: that line leaves no comment.
        edit([](TCodeEditor& editor) {
            const long at = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 5099UL);
            editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<std::uintptr_t>(at),
                                 "'");
        });
        compareFrom(5100);
        edit([](TCodeEditor& editor) {
            const long at = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 4000UL);
            editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(at),
                                 3L);
        });
        compareFrom(5100);
        compareFrom(4500);
    }

    // The new text arrives in pieces, its size known roughly or not at all; whatever the old
    // text was, the editor ends with the new text alone, nothing to undo, unmodified, the caret
    // at the start and read-only as it was.
    void ReplacedTextLeavesNoTrace_data() {
        QTest::addColumn<QByteArray>("oldText");
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("expectedBytes");
        QTest::addColumn<bool>("readOnly");
        const QList<QByteArray> small{"0002: x\n", "Привет\n", "{$CLEO}\nend"};
        // Large enough for the old text to go piece by piece.
        constexpr int kLarge = 9 << 20;
        const QByteArray largeOld = QByteArray("0001: wait 0 {old}\n").repeated(kLarge / 19);
        const QList<QByteArray> large{QByteArray("0002: x\n").repeated(kLarge / 16),
                                      QByteArray("Привет\n").repeated(kLarge / 26),
                                      QByteArray("{$CLEO}\nend")};
        int largeBytes = 0;
        for (const QByteArray& piece : large) {
            largeBytes += static_cast<int>(piece.size());
        }
        QTest::newRow("empty editor") << QByteArray() << small << 30 << false;
        QTest::newRow("small old text") << QByteArray("abc\ndef\nghi") << small << 30 << true;
        QTest::newRow("large old text, far longer") << largeOld << small << 30 << false;
        QTest::newRow("large old text, about as long") << largeOld << large << largeBytes << true;
        QTest::newRow("size underestimated") << largeOld << large << kLarge / 2 << false;
        QTest::newRow("size overestimated") << largeOld << large << largeBytes * 3 << false;
        QTest::newRow("old text with CR LF and letters")
            << QByteArray("Привет\r\nмир\r\n").repeated(kLarge / 20)
            << QList<QByteArray>{QByteArray("a\r").repeated(kLarge / 2), "\nb"} << kLarge << false;
        QTest::newRow("no pieces") << largeOld << QList<QByteArray>{} << kLarge << false;
    }

    void ReplacedTextLeavesNoTrace() {
        QFETCH(QByteArray, oldText);
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, expectedBytes);
        QFETCH(bool, readOnly);
        editor_->SetUtf8Text({oldText.constData(), static_cast<std::size_t>(oldText.size())});
        editor_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                               static_cast<unsigned long>(oldText.size()));
        editor_->insert(QStringLiteral("typed"));
        editor_->setReadOnly(readOnly);
        editor_->BeginReplace(static_cast<std::size_t>(expectedBytes));
        QByteArray whole;
        for (const QByteArray& piece : pieces) {
            editor_->AppendUtf8({piece.constData(), static_cast<std::size_t>(piece.size())});
            whole += piece;
            QVERIFY(editor_->Utf8View().starts_with(
                std::string_view(whole.constData(), static_cast<std::size_t>(whole.size()))));
        }
        editor_->EndReplace();
        QCOMPARE(QByteArray(editor_->Utf8View().data(),
                            static_cast<qsizetype>(editor_->Utf8View().size())),
                 whole);
        QVERIFY(!editor_->isUndoAvailable());
        QVERIFY(!editor_->isModified());
        QCOMPARE(editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0L);
        QCOMPARE(editor_->SendScintilla(QsciScintillaBase::SCI_GETANCHOR), 0L);
        QCOMPARE(editor_->isReadOnly(), readOnly);
    }

private:
    TSannyHighlighter highlighter_;
    std::unique_ptr<TCodeEditor> editor_;
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
