// One conversion run on a thread of its own, so that the window keeps answering while a large
// source converts.
//
// Whatever the run tells its host reaches the run's window (a TRunWindow) on the thread that made
// the TBackgroundRun, through queued invocations and in the run's order; report entries travel
// in batches. A question is put to the window, which answers it whenever the user has decided;
// the run's thread waits for the answer meanwhile, the window's thread never does. Stop() ends
// the run at its next report entry, stop check, progress step or question, through the run's
// clean-up. Every Start is followed by one Ended, on the window's thread, after the window has
// received everything else the run sent; the run's Result then waits there to be taken.
#pragma once

#include "ConversionHost.h"
#include "ReferenceTables.h"
#include "text/TextFileFormat.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace scrivane {

class CallCarrier;
class RunChannel;

// The window's side of a run: the host's calls, with the question answered later and the
// result delivered with the run's end (TBackgroundRun::Result).
class TRunWindow {
public:
    // Called once per question, on the window's thread; no answer (nullopt) stops the run. A
    // reply after the run has ended or stopped is ignored.
    using AnswerReply = std::function<void(std::optional<ReplaceAnswer>)>;

    TRunWindow() = default;
    virtual ~TRunWindow() = default;
    TRunWindow(const TRunWindow&) = delete;
    TRunWindow& operator=(const TRunWindow&) = delete;
    TRunWindow(TRunWindow&&) = delete;
    TRunWindow& operator=(TRunWindow&&) = delete;

    virtual void ClearReport() = 0;
    virtual void BeginRun() = 0;
    virtual void EndRun() = 0;
    virtual void AddReportEntry(const ReportEntry& entry) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void ShowLocals(const std::vector<VariableRow>& rows) = 0;
    virtual void ShowGlobals(const std::vector<VariableRow>& rows) = 0;
    virtual void ShowSlots(const std::vector<bool>& occupied) = 0;
    virtual void AskReplace(const ReplaceQuestion& question, AnswerReply reply) = 0;
    virtual void StartReportAlert() = 0;
    virtual void WarningBeep() = 0;
    // The run's line map and slot holders, handed over (a map holds an entry per result line).
    virtual void ShowLineMap(std::vector<ResultLine> lines) = 0;
    virtual void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) = 0;
};

// The source editor's text as a run reads it: where it lies, how many lines the editor counts
// (which sizes the list of their starts) and the line ends of its file.
struct TRunSource {
    std::string_view utf8;
    std::size_t lines = 0;
    LineEndStyle lineEnd = LineEndStyle::CrLf;
};

class TBackgroundRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome : std::uint8_t {
        Finished,
        Stopped,
        Failed,     // `error` holds the run's error text, in the run's encoding
        Unencodable // the source holds a character the run's encoding cannot; nothing ran
    };
    struct Result {
        Outcome outcome = Outcome::Finished;
        std::string error;
        // What the run's clean-up handed over (Finished), in the run's encoding.
        std::string text;
        UnencodableChar unencodable; // the first one, when the outcome is Unencodable
    };

    explicit TBackgroundRun(QObject* parent = nullptr);
    // As StopAndWait.
    ~TBackgroundRun() override;
    TBackgroundRun(const TBackgroundRun&) = delete;
    TBackgroundRun& operator=(const TBackgroundRun&) = delete;
    TBackgroundRun(TBackgroundRun&&) = delete;
    TBackgroundRun& operator=(TBackgroundRun&&) = delete;

    // Starts a run for `window` and returns at once; only when no run is active. The run encodes
    // the editor's text as the file's line ends and `options.encoding` say and reads it where it
    // lies: it must not change until Ended. `tables` must outlive the run. Virtual, as Stop is,
    // so that a test can stand in for the thread.
    virtual void Start(TRunWindow& window, const TRunSource& source, const RunOptions& options,
                       const ReferenceTables& tables);
    // Ends the active run early; its Ended says Stopped unless it had already finished.
    virtual void Stop();
    // Stops the active run and waits for its thread; no Ended follows.
    void StopAndWait();
    // The ended run's result, handed over once.
    [[nodiscard]] Result TakeResult() { return std::move(result_); }

signals:
    void Ended();

protected:
    // Keeps the result for TakeResult and emits Ended.
    void End(Result result);

private:
    CallCarrier* carrier_;
    std::shared_ptr<RunChannel> channel_;
    std::thread worker_;
    Result result_;
};

} // namespace scrivane
