#include "run/BackgroundRun.h"

#include "ConversionRun.h"
#include "SourceLines.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace scrivane {
namespace {

// Report entries wait on the run's thread until this many have gathered or this much time has
// passed. A run makes entries faster than the window shows them: with more than
// kBatchesInFlight batches on their way the run waits, so that the window's queue never holds
// so much that its timers, painting and clicks go unanswered.
constexpr std::size_t kBatchEntries = 1024;
constexpr std::chrono::milliseconds kBatchInterval{20};
constexpr int kBatchesInFlight = 2;

struct RunStopped {};

} // namespace

// What the run's thread and the window's thread share for one run. The run's thread waits here,
// for room for another batch or for an answer; a stop wakes every wait. A stopped run still
// sends what it has gathered: its clean-up posts through here too, and must not throw.
class RunChannel {
public:
    void Stop() {
        stopping_ = true;
        const std::scoped_lock lock(mutex_);
        changed_.notify_all();
    }
    void ThrowIfStopping() const {
        if (stopping_) {
            throw RunStopped();
        }
    }

    void WaitForBatchRoom() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || batchesInFlight_ < kBatchesInFlight; });
        ++batchesInFlight_;
    }
    void BatchShown() {
        const std::scoped_lock lock(mutex_);
        --batchesInFlight_;
        changed_.notify_all();
    }

    void ExpectAnswer() {
        const std::scoped_lock lock(mutex_);
        answer_.reset();
    }
    void Answer(std::optional<ReplaceAnswer> answer) {
        if (!answer) {
            Stop();
            return;
        }
        const std::scoped_lock lock(mutex_);
        answer_ = std::move(answer);
        changed_.notify_all();
    }
    ReplaceAnswer WaitForAnswer() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || answer_.has_value(); });
        ThrowIfStopping();
        return *std::move(answer_);
    }

private:
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    int batchesInFlight_ = 0;
    std::optional<ReplaceAnswer> answer_;
};

// The run's calls travel to the window's thread as queued signals of this object, which lives
// there: Qt keeps them in order and drops those still waiting when the object goes.
class CallCarrier : public QObject {
    Q_OBJECT
public:
    explicit CallCarrier(QObject* parent) : QObject(parent) {
        connect(
            this, &CallCarrier::Carry, this, [](const std::function<void()>& call) { call(); },
            Qt::QueuedConnection);
    }

signals:
    // Unnamed: moc defines the signal with names of its own.
    void Carry(const std::function<void()>&);
};

namespace {

// The run's host on the run's thread: forwards each call to the window's thread. The calls it
// posts outlive it, so they hold the window and the channel, never the forwarder.
class ForwardingHost final : public ConversionHost {
public:
    ForwardingHost(CallCarrier& carrier, TRunWindow& window, std::shared_ptr<RunChannel> channel)
        : carrier_(carrier), window_(window), channel_(std::move(channel)) {}

    void ClearReport() override {
        Post([&window = window_] { window.ClearReport(); });
    }
    void BeginRun() override {
        Post([&window = window_] { window.BeginRun(); });
    }
    void EndRun() override {
        Post([&window = window_] { window.EndRun(); });
    }
    void AddReportEntry(const ReportEntry& entry) override {
        channel_->ThrowIfStopping();
        entries_.push_back(entry);
        if (entries_.size() >= kBatchEntries ||
            std::chrono::steady_clock::now() - lastFlush_ >= kBatchInterval) {
            Flush();
        }
    }
    void CheckForStop() override { channel_->ThrowIfStopping(); }
    void SetProgress(int percent) override {
        channel_->ThrowIfStopping();
        Post([&window = window_, percent] { window.SetProgress(percent); });
    }
    void ShowLocals(const std::vector<VariableRow>& rows) override {
        Post([&window = window_, rows] { window.ShowLocals(rows); });
    }
    void ShowGlobals(const std::vector<VariableRow>& rows) override {
        Post([&window = window_, rows] { window.ShowGlobals(rows); });
    }
    void ShowSlots(const std::vector<bool>& occupied) override {
        Post([&window = window_, occupied] { window.ShowSlots(occupied); });
    }
    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override {
        channel_->ThrowIfStopping();
        channel_->ExpectAnswer();
        Post([&window = window_, question, channel = channel_] {
            window.AskReplace(question, [channel](std::optional<ReplaceAnswer> answer) {
                channel->Answer(std::move(answer));
            });
        });
        return channel_->WaitForAnswer();
    }
    void StartReportAlert() override {
        Post([&window = window_] { window.StartReportAlert(); });
    }
    void WarningBeep() override {
        Post([&window = window_] { window.WarningBeep(); });
    }
    void ShowLineMap(std::vector<ResultLine> lines) override {
        Post([&window = window_, lines = std::move(lines)]() mutable {
            window.ShowLineMap(std::move(lines));
        });
    }
    void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) override {
        Post([&window = window_, holders = std::move(holders), budget]() mutable {
            window.ShowSlotHolders(std::move(holders), budget);
        });
    }
    void SetResult(std::string resultText) override { result_ = std::move(resultText); }

    [[nodiscard]] std::string TakeResult() { return std::move(result_); }

    // Sends what is still gathered; the window receives it before anything posted later.
    void Flush() {
        lastFlush_ = std::chrono::steady_clock::now();
        if (entries_.empty()) {
            return;
        }
        channel_->WaitForBatchRoom();
        Send([&window = window_, channel = channel_, batch = std::move(entries_)] {
            for (const ReportEntry& entry : batch) {
                window.AddReportEntry(entry);
            }
            channel->BatchShown();
        });
        entries_.clear();
    }

private:
    void Post(std::function<void()> call) {
        Flush();
        Send(std::move(call));
    }
    // A queued signal copies its argument; the call travels behind a shared holder, so that
    // the values it carries (tables, a line map, a batch of entries) are never copied on the way.
    void Send(std::function<void()> call) {
        emit carrier_.Carry(
            [held = std::make_shared<std::function<void()>>(std::move(call))] { (*held)(); });
    }

    CallCarrier& carrier_;
    TRunWindow& window_;
    std::shared_ptr<RunChannel> channel_;
    std::vector<ReportEntry> entries_;
    std::string result_;
    std::chrono::steady_clock::time_point lastFlush_ = std::chrono::steady_clock::now();
};

TBackgroundRun::Result Convert(const TRunSource& editor, const RunOptions& options,
                               const ReferenceTables& tables, ForwardingHost& host) {
    UnencodableChar unencodable;
    const auto source = RunSourceFromEditor(editor.utf8, editor.lines, editor.lineEnd,
                                            options.encoding, unencodable);
    if (!source) {
        return {TBackgroundRun::Outcome::Unencodable, {}, {}, unencodable};
    }
    try {
        RunConversion(*source, options, tables, host);
    } catch (const RunStopped&) {
        return {TBackgroundRun::Outcome::Stopped, {}, {}, {}};
    } catch (const std::exception& error) {
        return {TBackgroundRun::Outcome::Failed, error.what(), {}, {}};
    }
    return {TBackgroundRun::Outcome::Finished, {}, host.TakeResult(), {}};
}

} // namespace

TBackgroundRun::TBackgroundRun(QObject* parent)
    : QObject(parent), carrier_(new CallCarrier(this)) {}

TBackgroundRun::~TBackgroundRun() {
    StopAndWait();
}

// The Ended that the run's thread has posted, or will post, no longer finds its run.
void TBackgroundRun::StopAndWait() {
    if (worker_.joinable()) {
        channel_->Stop();
        worker_.join();
        channel_.reset();
    }
}

void TBackgroundRun::Start(TRunWindow& window, const TRunSource& source, const RunOptions& options,
                           const ReferenceTables& tables) {
    channel_ = std::make_shared<RunChannel>();
    worker_ = std::thread([this, &window, channel = channel_, source, options, &tables] {
        ForwardingHost host(*carrier_, window, channel);
        auto result = std::make_shared<Result>(Convert(source, options, tables, host));
        host.Flush();
        emit carrier_->Carry([this, channel, result] {
            if (channel != channel_) {
                return;
            }
            worker_.join();
            channel_.reset();
            End(std::move(*result));
        });
    });
}

void TBackgroundRun::End(Result result) {
    result_ = std::move(result);
    emit Ended();
}

void TBackgroundRun::Stop() {
    if (channel_) {
        channel_->Stop();
    }
}

} // namespace scrivane

#include "BackgroundRun.moc"
