// One conversion run on a thread of its own, so that the window keeps answering while a large
// source converts. Whatever the run tells its host reaches the window's host on the window's
// thread, in the run's order; report entries travel in batches. A question holds the run until
// the window has answered it. Stop() ends the run at its next report entry, progress step or
// question, through the run's clean-up; the result of a stopped run is dropped.
#pragma once

#include "ConversionHost.h"
#include "ReferenceTables.h"
#include "TextFileFormat.h"

#include <atomic>
#include <string>
#include <string_view>

namespace scrivane {

class TBackgroundRun {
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
        UnencodableChar unencodable; // the first one, when the outcome is Unencodable
    };

    // `window` is called on the thread that calls Run.
    explicit TBackgroundRun(ConversionHost& window) : window_(window) {}

    // Encodes the editor's text as the file's line ends and `options.encoding` say, converts it
    // and returns once the run has ended. The calling thread's event loop turns meanwhile, and
    // the run reads `editorUtf8` where it lies: it must not change until Run returns.
    Result Run(std::string_view editorUtf8, LineEndStyle lineEnd, const RunOptions& options,
               const ReferenceTables& tables);

    // May be called from any thread, while a question is open too.
    void Stop() { stopping_ = true; }

private:
    ConversionHost& window_;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> batchesInFlight_ = 0;
};

} // namespace scrivane
