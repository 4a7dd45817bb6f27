// Work handed to a second thread: it starts at once and its result is taken when the caller
// needs it. Long runs use one to scan and rewrite the later half of a source meanwhile.
#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace scrivane {

template <typename Result>
class SecondThread {
public:
    // `work` may use anything that outlives this object: the destructor waits for it. When no
    // thread can be started, the work runs in Take() instead.
    template <typename Work>
    explicit SecondThread(Work work) {
        try {
            future_ = std::async(std::launch::async, work);
            started_ = true;
        } catch (const std::system_error&) {
            future_ = std::async(std::launch::deferred, std::move(work));
        }
    }

    // False when the work waits for Take().
    [[nodiscard]] bool Started() const { return started_; }

    Result Take() { return future_.get(); }

private:
    std::future<Result> future_;
    bool started_ = false;
};

} // namespace scrivane
