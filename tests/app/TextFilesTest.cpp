// Files through the editors: what is opened and saved unchanged comes back byte for byte,
// whatever its line ends and encoding; a failing save or an unencodable character loses nothing.
#include "SourceLines.h"
#include "boxes/ErrorBox.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "text/TextFileFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scrivane;

namespace {

// Gives an empty array when the file cannot be opened, so a save that left no file fails wherever
// bytes are expected.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed on return, so the bytes are on disk before the caller opens it again. A
// failed check leaves only this helper: the test is marked as failed, yet its caller runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Utf8(const char* text) {
    return QByteArray(text);
}

// "Привет" in Windows-1251.
const QByteArray kCyrillic1251("\xCF\xF0\xE8\xE2\xE5\xF2");

} // namespace

// Encodings and line ends travel through the data columns as int, a type QTest can already store
// and print, and are cast back to their enums where a test needs them.
class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row as well as each plain test, so no row sees the text, file format
    // or files of the row before. Replacing dir_ deletes the previous folder with its contents.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        editor_ = std::make_unique<TCodeEditor>(highlighter_, TCodeEditor::Options{}, nullptr);
    }

    void RoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineEnd");
        const int cp = static_cast<int>(TextEncoding::Windows1251);
        const int u8 = static_cast<int>(TextEncoding::Utf8);
        const int crlf = static_cast<int>(LineEndStyle::CrLf);
        const int lf = static_cast<int>(LineEndStyle::Lf);
        const int cr = static_cast<int>(LineEndStyle::Cr);
        const QByteArray ru = kCyrillic1251;
        const QByteArray ru8 = Utf8("Привет");
        // The encoding has to be found from the bytes alone. Here CF opens a two-byte UTF-8
        // sequence but F0 cannot continue it, so the text is not UTF-8 and is taken as
        // Windows-1251.
        QTest::newRow("1251 CR LF") << "0001: wait 0 // " + ru + "\r\n$X = 1\r\n" << cp << crlf;
        QTest::newRow("1251 LF") << "0001: wait 0 // " + ru + "\n$X = 1" << cp << lf;
        // The second CR at the end is a blank line of its own and must survive the trip.
        QTest::newRow("1251 CR") << "0001: wait 0 // " + ru + "\r$X = 1\r\r" << cp << cr;
        QTest::newRow("UTF-8 CR LF") << "0001: wait 0 // " + ru8 + "\r\n$X = 1\r\n" << u8 << crlf;
        QTest::newRow("UTF-8 LF") << "// " + ru8 + "\n\n$X = 1\n" << u8 << lf;
        QTest::newRow("UTF-8 CR") << "// " + ru8 + "\r$X = 1" << u8 << cr;
        // The three leading bytes are the UTF-8 byte order mark. They must be kept as part of the
        // format, since the output is compared with the mark included.
        QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF// " + ru8 + "\r\n" << u8 << crlf;
        // These bytes read the same in both encodings; such a file counts as Windows-1251.
        QTest::newRow("ASCII only") << QByteArray("wait 0\r\nwait 1") << cp << crlf;
        QTest::newRow("every 1251 byte") << All1251Bytes() << cp << crlf;
        // With no bytes to judge by, the format falls back to Windows-1251 with CR LF.
        QTest::newRow("empty file") << QByteArray() << cp << crlf;
    }

    void RoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(int, lineEnd);
        const QString in = dir_->filePath("in.txt");
        // Saved under another name, so a save that wrote nothing cannot pass on the bytes already
        // there.
        const QString out = dir_->filePath("out.txt");
        WriteAll(in, bytes);
        LoadFileInto(*editor_, in);
        QCOMPARE(static_cast<int>(editor_->FileFormat().encoding), encoding);
        QCOMPARE(static_cast<int>(editor_->FileFormat().lineEnd), lineEnd);
        SaveEditorTo(*editor_, out);
        QCOMPARE(ReadAll(out), bytes);
    }

    void MixedLineEndsSaveWithCrLf() {
        const QString in = dir_->filePath("mixed.txt");
        WriteAll(in, "a\rb\nc\r\nd");
        LoadFileInto(*editor_, in);
        // CR, LF and CR LF end one line each, which makes four lines; CR LF taken as two ends
        // would make five.
        QCOMPARE(editor_->lines(), 4);
        SaveEditorTo(*editor_, dir_->filePath("out.txt"));
        QCOMPARE(ReadAll(dir_->filePath("out.txt")), QByteArray("a\r\nb\r\nc\r\nd"));
    }

    // A file marked as UTF-8 is read as UTF-8 even where it is not well-formed.
    void IllFormedUtf8ReadsAsReplacementCharacters() {
        const QString path = dir_->filePath("marked.txt");
        // The literal is split because a hex escape takes every hex digit after it: "\xBFa" would
        // be read as one escape, and so would "\x80b".
        WriteAll(path, "\xEF\xBB\xBF"
                       "a\xE0\x80"
                       "b\xF0\x9F\x98");
        LoadFileInto(*editor_, path);
        QCOMPARE(static_cast<int>(editor_->FileFormat().encoding),
                 static_cast<int>(TextEncoding::Utf8));
        // E0 must be followed by A0 to BF, so E0 and 80 are each replaced on their own. F0 9F 98
        // is a proper start of a four-byte character cut short, and gives a single replacement.
        QCOMPARE(editor_->PlainText(), QString::fromUtf8("a\uFFFD\uFFFDb\uFFFD"));
    }

    void NeverLoadedEditorSavesCrLf() {
        editor_->SetPlainText("a\nb");
        SaveEditorTo(*editor_, dir_->filePath("new.txt"));
        QCOMPARE(ReadAll(dir_->filePath("new.txt")), QByteArray("a\r\nb"));
    }

    void UnencodableCharacterKeepsTheOldFile() {
        const QString path = dir_->filePath("keep.txt");
        // The old content is there to be lost: a save that opened the file for writing before
        // encoding the text would leave it empty or cut short.
        WriteAll(path, "old");
        editor_->SetPlainText(QString::fromUtf8("wait 0\n// 漢字"));
        try {
            SaveEditorTo(*editor_, path);
            QFAIL("saved a character Windows-1251 cannot hold");
        } catch (const ECommandError& error) {
            const QString text = QString::fromUtf8(error.what());
            // The message has to name the first character that does not fit and its line, counted
            // from 1.
            QVERIFY2(text.contains(QString::fromUtf8("漢")), qPrintable(text));
            QVERIFY2(text.contains(QString::fromUtf8("строке 2")), qPrintable(text));
        }
        QCOMPARE(ReadAll(path), QByteArray("old"));
    }

    void FailedSaveNamesTheFile() {
        editor_->SetPlainText("x");
        // Neither folder in the path exists, so the file cannot be created. Only the start of the
        // message is compared, as the reason after it comes from the system.
        const QString path = dir_->filePath("missing/folder/out.txt");
        try {
            SaveEditorTo(*editor_, path);
            QFAIL("saved into a missing folder");
        } catch (const ECommandError& error) {
            const QString text = QString::fromUtf8(error.what());
            QVERIFY2(
                text.startsWith("Cannot create file \"" + QDir::toNativeSeparators(path) + "\". "),
                qPrintable(text));
        }
    }

    void FailedOpenKeepsTheText() {
        editor_->SetPlainText("kept");
        // The second path is the folder itself, which exists but cannot be opened as a file. The
        // text is checked after each failure.
        for (const QString& path : {dir_->filePath("absent.txt"), dir_->path()}) {
            try {
                LoadFileInto(*editor_, path);
                QFAIL("opened what cannot be opened");
            } catch (const ECommandError& error) {
                const QString text = QString::fromUtf8(error.what());
                QVERIFY2(text.startsWith("Cannot open file \"" + QDir::toNativeSeparators(path) +
                                         "\". "),
                         qPrintable(text));
            }
            QCOMPARE(editor_->text(), QString("kept"));
        }
    }

    // The run gets in one pass what it would get from the file saved with the editor's format:
    // the same bytes, and the same lines in them as a search for the line ends finds.
    void RunSourceReadAsTheSavedFile_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineEnd");
        // Besides plain text these hold an empty source, blank lines, a lone CR, and CR next to LF
        // in both orders, where two ways of splitting lines could disagree.
        const QByteArray texts[] = {
            "",         "\n",      "0001: wait 0\n$X = 1\n", Utf8("// Привет ё\n\nend"), "a\r\nb",
            "a\rb\n\r", "\r\r\n\n"};
        for (const auto encoding : {TextEncoding::Windows1251, TextEncoding::Utf8}) {
            for (const auto lineEnd : {LineEndStyle::CrLf, LineEndStyle::Lf, LineEndStyle::Cr}) {
                for (const QByteArray& text : texts) {
                    // Percent-encoding keeps the row names distinct and printable: "\r\r\n\n"
                    // shows as %0D%0D%0A%0A.
                    QTest::addRow("%d %d %s", static_cast<int>(encoding), static_cast<int>(lineEnd),
                                  text.toPercentEncoding().constData())
                        << text << static_cast<int>(encoding) << static_cast<int>(lineEnd);
                }
            }
        }
    }

    void RunSourceReadAsTheSavedFile() {
        QFETCH(QByteArray, utf8);
        QFETCH(int, encoding);
        QFETCH(int, lineEnd);
        const TextFileFormat format{static_cast<TextEncoding>(encoding), false,
                                    static_cast<LineEndStyle>(lineEnd)};
        UnencodableChar unencodable;
        // The editor's count of lines only sizes a list: a wrong one changes nothing.
        const auto source = RunSourceFromEditor(utf8.toStdString(), 1, format.lineEnd,
                                                format.encoding, unencodable);
        QVERIFY(source.has_value());
        const auto saved = EncodeTextFile(QString::fromUtf8(utf8), format, nullptr);
        QVERIFY(saved.has_value());
        const SourceText read = MakeSourceText(PaddedText(*saved));
        QCOMPARE(source->Joined()->View(), read.Joined()->View());
        // Compared before the loop, which uses one count to index the lines of both sources.
        QCOMPARE(source->LineCount(), read.LineCount());
        for (std::size_t line = 0; line < read.LineCount(); ++line) {
            QCOMPARE(source->Line(line), read.Line(line));
        }
    }

    // The first character the encoding cannot hold, on its line (counted by "\n").
    void RunSourceNamesTheUnencodableCharacter_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<uint>("character");
        QTest::addColumn<int>("line");
        const int cp = static_cast<int>(TextEncoding::Windows1251);
        const int u8 = static_cast<int>(TextEncoding::Utf8);
        QTest::newRow("CJK in 1251") << Utf8("wait 0\n// 漢字") << cp << 0x6F22U << 2;
        QTest::newRow("beyond the BMP") << Utf8("a\rb\r\n\n😀") << cp << 0x1F600U << 3;
        QTest::newRow("ill-formed in 1251") << QByteArray("\n\xC3") << cp << 0xFFFDU << 2;
        // D0 96 is a well-formed letter and passes. E0 80 is refused as U+FFFD even though the
        // target is UTF-8, so broken input is not quietly replaced.
        QTest::newRow("ill-formed in UTF-8")
            << QByteArray("ok \xD0\x96\n\n\xE0\x80x") << u8 << 0xFFFDU << 3;
    }

    void RunSourceNamesTheUnencodableCharacter() {
        QFETCH(QByteArray, utf8);
        QFETCH(int, encoding);
        QFETCH(uint, character);
        QFETCH(int, line);
        // Neither the character nor its line may depend on the line end chosen for the run.
        for (const auto lineEnd : {LineEndStyle::CrLf, LineEndStyle::Lf, LineEndStyle::Cr}) {
            UnencodableChar unencodable;
            QVERIFY(!RunSourceFromEditor(utf8.toStdString(), 1, lineEnd,
                                         static_cast<TextEncoding>(encoding), unencodable));
            QCOMPARE(static_cast<uint>(unencodable.character), character);
            QCOMPARE(unencodable.line, line);
        }
    }

    void ErrorBoxAddsAFullStop_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open"
                                << "Cannot open.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        // Whether a full stop is added follows the order of the last character against ".": "!"
        // (0x21) comes before "." (0x2E) and gets none, ":" (0x3A) comes after and gets one.
        QTest::newRow("bang sorts before") << "Stop!"
                                           << "Stop!";
        QTest::newRow("colon sorts after") << "Reason:"
                                           << "Reason:.";
        QTest::newRow("Cyrillic") << QString::fromUtf8("Ошибка") << QString::fromUtf8("Ошибка.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void ErrorBoxAddsAFullStop() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(text), shown);
    }

private:
    // CR and LF are left out of the loop, where they would stand apart as lone ends and make the
    // file mixed. One CR LF is added after it, so the result has 254 + 5 = 259 bytes.
    static QByteArray All1251Bytes() {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n') {
                bytes.append(static_cast<char>(b));
            }
        }
        return bytes + "\r\nend";
    }

    // Declared before the editor so that it is destroyed after it.
    TSannyHighlighter highlighter_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TCodeEditor> editor_;
};

QTEST_MAIN(TextFilesTest)
#include "TextFilesTest.moc"
