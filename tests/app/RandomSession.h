// One seeded session of random user actions on the window, on the offscreen platform, with a
// model of what the window should then hold. After every action the window is checked against
// the model; a run's result against scrivane-cli's for the same source and answers. The
// actions themselves are in RandomActions.cpp.
#pragma once

#include "EditorModel.h"
#include "FileModel.h"
#include "ModalAnswerer.h"
#include "ReplaceAnswers.h"
#include "changes/ResultFreshness.h"
#include "startup/AppStartup.h"

#include <QElapsedTimer>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace scrivane {
class TCodeEditor;
class TDialogCreateThread;
} // namespace scrivane

// The window's state the actions change.
struct WindowModel {
    EditorModel source;
    EditorModel result;
    scrivane::TResultFreshness::State freshness = scrivane::TResultFreshness::State::NoRun;
    bool autoDetect = true;
    bool mission = false;
    bool closeGaps = false;
    std::map<QString, FileModel> files; // by name, in the working folder
    // The files each side's text came from or was last saved to, as Ctrl+S saves them.
    QString sourceFile;
    QString resultFile;
    QString clipboard;
};

// How the next modal windows are to be answered, and what they were.
struct ModalPlan {
    std::deque<QString> questionAnswers; // a caption of the save question, or "Esc"
    std::deque<QString> fileNames;       // full paths for the file dialogs; empty cancels
    int goToLine = 0;                    // 0 cancels
    std::deque<bool> questionStops;      // the next questions stopped, by Esc (true) or the
                                         // button; the others are answered at random
    QStringList met;                     // every modal window met, as "kind: text"
};

struct SessionCounts {
    int actions = 0;
    int runs = 0;
    int comparedRuns = 0;   // completed or failed runs whose answers the command line could give
    int uncomparedRuns = 0; // completed runs answered in ways it cannot
    int stoppedRuns = 0;
    int questions = 0;
};

class RandomSession;

// One action of a fixed sequence, with its choices its own.
struct ScriptStep {
    const char* name;
    std::function<void(RandomSession&)> perform;
};

class RandomSession {
public:
    // Works in `folder`, which holds the builder's tables and nothing else.
    RandomSession(std::filesystem::path folder, unsigned seed);
    ~RandomSession();
    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    // Performs up to `count` random actions; false at the first failed check.
    bool Run(int count);
    // Performs the steps in order, each checked as a random action is; false at the first failed
    // check.
    bool RunSteps(const std::vector<ScriptStep>& steps);
    [[nodiscard]] const QString& Failure() const { return failure_; }
    [[nodiscard]] const QStringList& Log() const { return log_; }
    [[nodiscard]] const SessionCounts& Counts() const { return counts_; }

    // For the actions.
    scrivane::TForm1& Form() const;
    scrivane::TDialogCreateThread& Dialog() const;
    scrivane::TCodeEditor& Editor(bool result) const;
    EditorModel& ModelOf(bool result) { return result ? model_.result : model_.source; }
    WindowModel& Model() { return model_; }
    ModalPlan& Plan() { return plan_; }
    ReplaceAnswers& Answers() { return answers_; }
    SessionCounts& Counts() { return counts_; }
    const std::filesystem::path& Folder() const { return folder_; }
    QString PathOf(const QString& name) const;

    int Pick(int count);
    std::size_t PickIndex(std::size_t count) {
        return static_cast<std::size_t>(Pick(static_cast<int>(count)));
    }
    bool Chance(double probability);
    // Notes what the action does, for the log that replays a failure.
    void Note(const QString& text) { log_.back() += QStringLiteral(" ") + text; }
    void Fail(const QString& problem);
    [[nodiscard]] bool Failed() const { return !failure_.isEmpty(); }

    void Activate();
    // Lets events through until a run has ended and no modal window is left, or fails.
    void SettleRun();
    // Until the window takes an Enter in an editor for one meant for a question no more.
    void WaitOutAnswerKeys();
    void RecreateWindows();
    // Whether a run was stopped from the question.
    [[nodiscard]] bool RunStopped() const { return runStopped_; }
    void ClearRunState();

private:
    void Perform(const char* name, const std::function<void(RandomSession&)>& perform);
    void AnswerModal(QWidget* modal);
    void AnswerReplace(scrivane::TDialogCreateThread& dialog);
    void Check();
    void CheckEditor(bool result);
    void CheckFolder();

    std::filesystem::path folder_;
    std::mt19937 random_;
    std::unique_ptr<scrivane::TApplicationWindows> windows_;
    WindowModel model_;
    ModalPlan plan_;
    ReplaceAnswers answers_;
    bool runStopped_ = false;
    bool nameRefused_ = false;
    // The label of a question asked again after a refused name; its proposal is then the name
    // typed, not the label's. A label may be empty, so "none" is its own state.
    std::optional<QString> askedAgainLabel_;
    QString failure_;
    QStringList log_;
    SessionCounts counts_;
    // Since the last question was answered, or the run that asked it ended.
    QElapsedTimer sinceAnswer_;
    int questionsSettled_ = 0;
    std::unique_ptr<ModalAnswerer> answerer_;
};
