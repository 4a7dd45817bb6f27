// The status line's summary of a run on a clock the test moves: the run's own time, and the
// time its questions stood open apart from it.
#include "run/RunSummary.h"

#include <QTest>

using namespace scrivane;

namespace {

// What happens to the summary, `ms` milliseconds after the step before.
enum class Step { Open, Close, Wait };

struct Timed {
    Step step;
    qint64 ms;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Timed>)

class RunSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void QuestionsTimeStandsApart_data() {
        QTest::addColumn<std::vector<Timed>>("steps");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("stopped");
        using enum Step;
        const QString counts = QStringLiteral(": предупреждений — 0, важных сообщений — 0");
        const QString kept = QStringLiteral("; результат остался прежним");
        QTest::newRow("no question")
            << std::vector<Timed>{{Wait, 10}} << "Преобразовано за 0,01 с" + counts
            << "Преобразование остановлено через 0,01 с" + kept;
        QTest::newRow("one question")
            << std::vector<Timed>{{Wait, 4}, {Open, 0}, {Close, 8300}, {Wait, 6}}
            << "Преобразовано за 0,01 с (вопросы — 8,30 с)" + counts
            << "Преобразование остановлено через 0,01 с (вопросы — 8,30 с)" + kept;
        QTest::newRow("two questions")
            << std::vector<Timed>{{Open, 0}, {Close, 5000}, {Wait, 20}, {Open, 0}, {Close, 7000}}
            << "Преобразовано за 0,02 с (вопросы — 12,0 с)" + counts
            << "Преобразование остановлено через 0,02 с (вопросы — 12,0 с)" + kept;
        // A stop while asked: the open question's time so far is the questions'.
        QTest::newRow("a question still open")
            << std::vector<Timed>{{Wait, 30}, {Open, 0}, {Wait, 3000}}
            << "Преобразовано за 0,03 с (вопросы — 3,00 с)" + counts
            << "Преобразование остановлено через 0,03 с (вопросы — 3,00 с)" + kept;
        QTest::newRow("answered at once")
            << std::vector<Timed>{{Wait, 250}, {Open, 0}, {Close, 0}}
            << "Преобразовано за 0,25 с (вопросы — 0,00 с)" + counts
            << "Преобразование остановлено через 0,25 с (вопросы — 0,00 с)" + kept;
    }

    void QuestionsTimeStandsApart() {
        QFETCH(std::vector<Timed>, steps);
        QFETCH(QString, finished);
        QFETCH(QString, stopped);
        qint64 now = 1000;
        TRunSummary summary([&now] { return now; });
        summary.Start();
        for (const Timed& timed : steps) {
            now += timed.ms;
            if (timed.step == Step::Open) {
                summary.QuestionOpened();
            } else if (timed.step == Step::Close) {
                summary.QuestionClosed();
            }
        }
        QCOMPARE(summary.Finished(), finished);
        QCOMPARE(summary.Stopped(), stopped);
    }

    // A new run starts with no questions behind it.
    void StartForgetsTheLastRunsQuestions() {
        qint64 now = 0;
        TRunSummary summary([&now] { return now; });
        summary.Start();
        summary.QuestionOpened();
        now += 2000;
        summary.Start();
        now += 50;
        QCOMPARE(summary.Failed(QStringLiteral("ошибка")),
                 QStringLiteral("Преобразование прервано ошибкой через 0,05 с: ошибка"));
    }
};

QTEST_MAIN(RunSummaryTest)
#include "RunSummaryTest.moc"
