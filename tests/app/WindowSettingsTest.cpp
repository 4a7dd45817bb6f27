// The remembered settings keep the file format of earlier versions: a settings file written
// before is read the same, and each setting is written under the same key in the same form.
#include "window/WindowSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scrivane;

namespace {

// The file an earlier version left after the language was chosen, the lines were unlinked, two
// files were opened, a builder folder was named and the window was closed.
const QByteArray kEarlierFile = "[builder]\n"
                                "folder=/home/user/SB\n"
                                "\n"
                                "[editors]\n"
                                "linkLines=false\n"
                                "\n"
                                "[files]\n"
                                "recent=/home/user/two.txt, /home/user/one.txt\n"
                                "\n"
                                "[window]\n"
                                "geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\n"
                                "language=en\n"
                                "resultShare=0.375\n";

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { path_ = dir_.filePath(QStringLiteral("settings.ini")); }
    void cleanup() { QFile::remove(path_); }

    void ReadsWhatEarlierVersionsWrote() {
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kEarlierFile);
        file.close();
        const TWindowSettings settings(path_);
        QCOMPARE(settings.Get(remembered::kBuilderFolder), QString("/home/user/SB"));
        QCOMPARE(settings.Get(remembered::kLinkLines), false);
        QCOMPARE(settings.Get(remembered::kRecentFiles),
                 QStringList({"/home/user/two.txt", "/home/user/one.txt"}));
        QCOMPARE(settings.Get(remembered::kGeometry), QByteArray("\x01\xd9\xd0\xcb"));
        QCOMPARE(settings.Get(remembered::kLanguage), LanguageChoice::English);
        QCOMPARE(settings.Get(remembered::kResultShare), std::optional(0.375));
    }

    void WritesWhatEarlierVersionsWrote() {
        {
            TWindowSettings settings(path_);
            settings.Set(remembered::kBuilderFolder, QStringLiteral("/home/user/SB"));
            settings.Set(remembered::kLinkLines, false);
            settings.Set(remembered::kRecentFiles,
                         QStringList({"/home/user/two.txt", "/home/user/one.txt"}));
            settings.Set(remembered::kGeometry, QByteArray("\x01\xd9\xd0\xcb"));
            settings.Set(remembered::kLanguage, LanguageChoice::English);
            settings.Set(remembered::kResultShare, std::optional(0.375));
        }
        // The settings file has the platform's line ends: CR LF on Windows.
        QCOMPARE(ReadBytes(path_).replace("\r\n", "\n"), kEarlierFile);
    }

    // Nothing remembered yet, no store at all, or a value that cannot be read: the defaults.
    void DefaultsUntilSomethingIsRemembered_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("no store") << QByteArray() << false;
        QTest::newRow("unreadable values")
            << QByteArray("[editors]\nlinkLines=maybe\n[window]\nlanguage=fr\nresultShare=wide\n")
            << true;
    }
    void DefaultsUntilSomethingIsRemembered() {
        QFETCH(QByteArray, file);
        QFETCH(bool, stored);
        if (!file.isEmpty()) {
            QFile out(path_);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        const TWindowSettings settings = stored ? TWindowSettings(path_) : TWindowSettings();
        QCOMPARE(settings.Get(remembered::kBuilderFolder), QString());
        QCOMPARE(settings.Get(remembered::kRecentFiles), QStringList());
        QCOMPARE(settings.Get(remembered::kLanguage), LanguageChoice::System);
        QCOMPARE(settings.Get(remembered::kResultShare), std::optional<double>());
        QCOMPARE(settings.Get(remembered::kGeometry), QByteArray());
        if (file.isEmpty()) {
            QCOMPARE(settings.Get(remembered::kLinkLines), true);
        }
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(WindowSettingsTest)
#include "WindowSettingsTest.moc"
