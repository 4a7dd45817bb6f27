#include "BackgroundRun.h"

#include "ConversionRun.h"
#include "SourceLines.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

// Calls from the run's thread, carried out one by one and in order on the thread that made this
// object. Each call is announced by one queued invocation that carries out the oldest call.
class WindowCalls : public QObject {
    Q_OBJECT
public:
    void Post(std::function<void()> call) {
        Queue(std::move(call));
        QMetaObject::invokeMethod(this, "RunOldest", Qt::QueuedConnection);
    }
    // Returns once the call has been carried out.
    void PostAndWait(std::function<void()> call) {
        Queue(std::move(call));
        QMetaObject::invokeMethod(this, "RunOldest", Qt::BlockingQueuedConnection);
    }

private:
    void Queue(std::function<void()> call) {
        const std::scoped_lock lock(mutex_);
        calls_.push_back(std::move(call));
    }
    Q_INVOKABLE void RunOldest() {
        std::function<void()> call;
        {
            const std::scoped_lock lock(mutex_);
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        call();
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

// The run's host on the run's thread: forwards each call to the window's thread. The calls it
// posts outlive it, so they hold the window, never the forwarder.
class ForwardingHost final : public ConversionHost {
public:
    ForwardingHost(WindowCalls& calls, ConversionHost& window, const std::atomic<bool>& stopping,
                   std::atomic<int>& batchesInFlight)
        : calls_(calls), window_(window), stopping_(stopping), batchesInFlight_(batchesInFlight) {}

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
        ThrowIfStopping();
        entries_.push_back(entry);
        if (entries_.size() >= kBatchEntries ||
            std::chrono::steady_clock::now() - lastFlush_ >= kBatchInterval) {
            Flush();
        }
    }
    void PumpMessages() override { ThrowIfStopping(); }
    void SetProgress(int percent) override {
        ThrowIfStopping();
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
    // A stop that came after the run's last step still drops its result.
    [[nodiscard]] bool ResultDropped() const { return resultDropped_; }

    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override {
        ThrowIfStopping();
        Flush();
        ReplaceAnswer answer;
        calls_.PostAndWait([&] { answer = window_.AskReplace(question); });
        ThrowIfStopping();
        return answer;
    }
    void StartReportAlert() override {
        Post([&window = window_] { window.StartReportAlert(); });
    }
    void WarningBeep() override {
        Post([&window = window_] { window.WarningBeep(); });
    }
    void SetResult(std::string resultText) override {
        if (stopping_) {
            resultDropped_ = true;
            return;
        }
        Post([&window = window_, text = std::move(resultText)]() mutable {
            window.SetResult(std::move(text));
        });
    }

private:
    void Post(std::function<void()> call) {
        Flush();
        calls_.Post(std::move(call));
    }

    void Flush() {
        lastFlush_ = std::chrono::steady_clock::now();
        if (entries_.empty()) {
            return;
        }
        for (int inFlight = batchesInFlight_; inFlight >= kBatchesInFlight;
             inFlight = batchesInFlight_) {
            batchesInFlight_.wait(inFlight);
        }
        ++batchesInFlight_;
        calls_.Post([&window = window_, &inFlight = batchesInFlight_, batch = std::move(entries_)] {
            for (const ReportEntry& entry : batch) {
                window.AddReportEntry(entry);
            }
            --inFlight;
            inFlight.notify_one();
        });
        entries_.clear();
    }

    void ThrowIfStopping() const {
        if (stopping_) {
            throw RunStopped();
        }
    }

    WindowCalls& calls_;
    ConversionHost& window_;
    const std::atomic<bool>& stopping_;
    std::atomic<int>& batchesInFlight_;
    std::vector<ReportEntry> entries_;
    bool resultDropped_ = false;
    std::chrono::steady_clock::time_point lastFlush_ = std::chrono::steady_clock::now();
};

TBackgroundRun::Result Convert(std::string_view editorUtf8, LineEndStyle lineEnd,
                               const RunOptions& options, const ReferenceTables& tables,
                               ForwardingHost& host) {
    UnencodableChar unencodable;
    auto bytes = RunBytesFromEditor(editorUtf8, lineEnd, options.encoding, unencodable);
    if (!bytes) {
        return {TBackgroundRun::Outcome::Unencodable, {}, unencodable};
    }
    const SourceText source = MakeSourceText(std::move(*bytes));
    try {
        RunConversion(source, options, tables, host);
    } catch (const RunStopped&) {
        return {TBackgroundRun::Outcome::Stopped, {}, {}};
    } catch (const std::exception& error) {
        return {TBackgroundRun::Outcome::Failed, error.what(), {}};
    }
    return {host.ResultDropped() ? TBackgroundRun::Outcome::Stopped
                                 : TBackgroundRun::Outcome::Finished,
            {},
            {}};
}

} // namespace

TBackgroundRun::Result TBackgroundRun::Run(std::string_view editorUtf8, LineEndStyle lineEnd,
                                           const RunOptions& options,
                                           const ReferenceTables& tables) {
    stopping_ = false;
    Result result;
    QEventLoop loop;
    WindowCalls calls;
    std::thread worker([&] {
        ForwardingHost host(calls, window_, stopping_, batchesInFlight_);
        result = Convert(editorUtf8, lineEnd, options, tables, host);
        calls.Post([&loop] { loop.quit(); });
    });
    loop.exec();
    worker.join();
    return result;
}

} // namespace scrivane

#include "BackgroundRun.moc"
