// The run's session without a window: every event in every state of its state machine, with a
// stand-in for the run's thread that ends the run when the test says so.
#include "run/RunSession.h"

#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "changes/LineMapIndex.h"
#include "changes/LinkedLines.h"
#include "editor/CodeEditor.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportModel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

using namespace scrivane;

namespace {

// The run's thread as the session sees it: started, stopped, and ended by the test.
class ScriptedRun : public TBackgroundRun {
public:
    void Start(TRunWindow& /*window*/, const TRunSource& /*source*/, const RunOptions& /*options*/,
               const ReferenceTables& /*tables*/) override {
        ++starts;
    }
    void Stop() override { ++stops; }
    void Finish(Outcome outcome, std::string text = {}) {
        End({.outcome = outcome, .error = {}, .text = std::move(text), .unencodable = {}});
    }

    int starts = 0;
    int stops = 0;
};

// The views a session drives, each on its own.
struct Views {
    Views() {
        pages.addTab(new QWidget, QStringLiteral("0"));
        pages.addTab(new QWidget, QStringLiteral("1"));
        pages.addTab(reportPage, QStringLiteral("2"));
    }

    TSannyHighlighter highlighter;
    TCodeEditor source{highlighter, {}, nullptr};
    TCodeEditor result{highlighter, {}, nullptr};
    TReportModel report{std::vector<QIcon>(3), nullptr};
    QTabWidget pages;
    QWidget* reportPage = new QWidget;
    TInfoTab info{nullptr};
    QProgressBar gauge;
    TLineMapIndex lineIndex;
    TChangeMarks marks{source, result, lineIndex, nullptr};
    TLinkedLines links{source, result, lineIndex, nullptr};
    QLabel banner;
    TResultFreshness freshness{source, banner, nullptr};
    TDialogCreateThread dialog;
};

// What can happen to a session: the window starts or stops it, the run asks, the dialog answers,
// the run ends stopped or with a result, the event loop turns to deliver a result.
enum class Event { Start, Stop, Question, Answer, RunStopped, RunFinished, Delivered };

// How much of the run's result the result editor holds.
enum class Result { None, Part, All };

const char* const kStateNames[] = {"Idle", "Running", "Asking", "Stopping", "Delivering"};
const char* const kEventNames[] = {"Start",      "Stop",        "Question", "Answer",
                                   "RunStopped", "RunFinished", "Delivered"};

// A result of two pieces, so that its delivery takes more than one turn of the event loop.
std::string LargeResult() {
    std::string text;
    while (text.size() < (std::size_t{3} << 20)) {
        text += "0001: wait 0\r\n";
    }
    return text;
}

class Session {
public:
    Session() {
        auto run = std::make_unique<ScriptedRun>();
        run_ = run.get();
        const TRunViews views{.source = views_.source,
                              .result = views_.result,
                              .report = views_.report,
                              .alert = alert_,
                              .info = views_.info,
                              .gauge = views_.gauge,
                              .lineIndex = views_.lineIndex,
                              .marks = views_.marks,
                              .links = views_.links,
                              .freshness = views_.freshness,
                              .dialog = views_.dialog};
        session_ = std::make_unique<TRunSession>(views, std::move(run));
        QObject::connect(session_.get(), &TRunSession::Ended, [this] { ++ended; });
        QObject::connect(session_.get(), &TRunSession::StateChanged,
                         [this](RunState state) { signalled = state; });
    }

    void Apply(Event event) {
        switch (event) {
        case Event::Start:
            session_->Start({}, tables_, {});
            break;
        case Event::Stop:
            session_->Stop();
            break;
        case Event::Question: {
            ReplaceQuestion question;
            question.proposedName = "NAME.cs";
            session_->AskReplace(question, [this](std::optional<ReplaceAnswer> answer) {
                replies += answer ? QString::number(answer->choice) : QStringLiteral("-");
            });
            break;
        }
        // However the dialog closes, it answers with the option selected.
        case Event::Answer:
            views_.dialog.done(0);
            break;
        case Event::RunStopped:
            run_->Finish(TBackgroundRun::Outcome::Stopped);
            break;
        case Event::RunFinished:
            run_->Finish(TBackgroundRun::Outcome::Finished, result_);
            break;
        case Event::Delivered:
            QCoreApplication::processEvents();
            QVERIFY(QTest::qWaitFor([this] { return State() != RunState::Delivering; }, 10000));
            break;
        }
    }

    // The events that lead from Idle to `state`.
    void Enter(RunState state) {
        const std::vector<Event> ways[] = {{},
                                           {Event::Start},
                                           {Event::Start, Event::Question},
                                           {Event::Start, Event::Stop},
                                           {Event::Start, Event::RunFinished}};
        for (const Event event : ways[static_cast<int>(state)]) {
            Apply(event);
        }
        QCOMPARE(State(), state);
    }

    [[nodiscard]] RunState State() const { return session_->State(); }
    [[nodiscard]] int Stops() const { return run_->stops; }
    [[nodiscard]] int Starts() const { return run_->starts; }
    [[nodiscard]] bool DialogOpen() const { return views_.dialog.isVisible(); }
    [[nodiscard]] bool SourceReadOnly() const { return views_.source.isReadOnly(); }
    [[nodiscard]] Result Delivered() const {
        const auto length = static_cast<std::size_t>(views_.result.length());
        const std::size_t whole = EditorTextFromRun(result_, TextEncoding::Windows1251).size();
        return length == 0 ? Result::None : length < whole ? Result::Part : Result::All;
    }

    int ended = 0;
    std::optional<RunState> signalled;
    // The replies to the questions asked: the choice's number, or "-" for none.
    QString replies;

private:
    Views views_;
    TReportAlert alert_{&views_.pages, views_.reportPage, std::vector<QIcon>(6)};
    ReferenceTables tables_;
    std::string result_ = LargeResult();
    ScriptedRun* run_ = nullptr;
    std::unique_ptr<TRunSession> session_;
};

} // namespace

Q_DECLARE_METATYPE(RunState)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Result)

class RunSessionTest : public QObject {
    Q_OBJECT

private slots:
    void EveryEventInEveryState_data() {
        QTest::addColumn<RunState>("state");
        QTest::addColumn<Event>("event");
        QTest::addColumn<RunState>("after");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("ended");
        QTest::addColumn<QString>("replies");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<Result>("result");
        using enum RunState;
        using E = Event;
        using R = Result;
        struct Row {
            RunState state;
            Event event;
            RunState after;
            int stops;
            int ended;
            const char* replies;
            bool dialogOpen;
            Result result;
        };
        const Row rows[] = {
            // Idle: only a start is taken; nothing of a run can end.
            {Idle, E::Start, Running, 0, 0, "", false, R::None},
            {Idle, E::Stop, Idle, 0, 0, "", false, R::None},
            {Idle, E::Question, Idle, 0, 0, "-", false, R::None},
            {Idle, E::Answer, Idle, 0, 0, "", false, R::None},
            {Idle, E::RunStopped, Idle, 0, 0, "", false, R::None},
            {Idle, E::RunFinished, Idle, 0, 0, "", false, R::None},
            {Idle, E::Delivered, Idle, 0, 0, "", false, R::None},
            // Running: a second start is refused; a question opens the dialog.
            {Running, E::Start, Running, 0, 0, "", false, R::None},
            {Running, E::Stop, Stopping, 1, 0, "", false, R::None},
            {Running, E::Question, Asking, 0, 0, "", true, R::None},
            {Running, E::Answer, Running, 0, 0, "", false, R::None},
            {Running, E::RunStopped, Idle, 0, 1, "", false, R::None},
            {Running, E::RunFinished, Delivering, 0, 0, "", false, R::Part},
            {Running, E::Delivered, Running, 0, 0, "", false, R::None},
            // Asking: the one open question is answered, or withdrawn by a stop or an end.
            {Asking, E::Start, Asking, 0, 0, "", true, R::None},
            {Asking, E::Stop, Stopping, 1, 0, "-", false, R::None},
            {Asking, E::Question, Asking, 0, 0, "-", true, R::None},
            {Asking, E::Answer, Running, 0, 0, "1", false, R::None},
            {Asking, E::RunStopped, Idle, 0, 1, "", false, R::None},
            {Asking, E::RunFinished, Delivering, 0, 0, "", false, R::Part},
            {Asking, E::Delivered, Asking, 0, 0, "", true, R::None},
            // Stopping: only the run's end is awaited, and its result is dropped.
            {Stopping, E::Start, Stopping, 1, 0, "", false, R::None},
            {Stopping, E::Stop, Stopping, 1, 0, "", false, R::None},
            {Stopping, E::Question, Stopping, 1, 0, "-", false, R::None},
            {Stopping, E::Answer, Stopping, 1, 0, "", false, R::None},
            {Stopping, E::RunStopped, Idle, 1, 1, "", false, R::None},
            {Stopping, E::RunFinished, Idle, 1, 1, "", false, R::None},
            {Stopping, E::Delivered, Stopping, 1, 0, "", false, R::None},
            // Delivering: the result is complete; a stop no longer drops it.
            {Delivering, E::Start, Delivering, 0, 0, "", false, R::Part},
            {Delivering, E::Stop, Delivering, 0, 0, "", false, R::Part},
            {Delivering, E::Question, Delivering, 0, 0, "-", false, R::Part},
            {Delivering, E::Answer, Delivering, 0, 0, "", false, R::Part},
            {Delivering, E::RunStopped, Delivering, 0, 0, "", false, R::Part},
            {Delivering, E::RunFinished, Delivering, 0, 0, "", false, R::Part},
            {Delivering, E::Delivered, Idle, 0, 1, "", false, R::All},
        };
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", kStateNames[static_cast<int>(row.state)],
                          kEventNames[static_cast<int>(row.event)])
                << row.state << row.event << row.after << row.stops << row.ended
                << QString::fromLatin1(row.replies) << row.dialogOpen << row.result;
        }
    }

    void EveryEventInEveryState() {
        QFETCH(RunState, state);
        QFETCH(Event, event);
        QFETCH(RunState, after);
        QFETCH(int, stops);
        QFETCH(int, ended);
        QFETCH(QString, replies);
        QFETCH(bool, dialogOpen);
        QFETCH(Result, result);
        Session session;
        session.Enter(state);
        session.Apply(event);
        QCOMPARE(session.State(), after);
        QCOMPARE(session.Starts(), state == RunState::Idle && event != Event::Start ? 0 : 1);
        QCOMPARE(session.Stops(), stops);
        QCOMPARE(session.ended, ended);
        QCOMPARE(session.replies, replies);
        QCOMPARE(session.DialogOpen(), dialogOpen);
        QCOMPARE(session.Delivered(), result);
        // The run reads the source editor's buffer as long as it is not Idle.
        QCOMPARE(session.SourceReadOnly(), after != RunState::Idle);
        if (session.signalled) {
            QCOMPARE(*session.signalled, after);
        }
    }
};

QTEST_MAIN(RunSessionTest)
#include "RunSessionTest.moc"
