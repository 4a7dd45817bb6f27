// The builder's windows reached directly, on the window's own thread: the commands end before
// the call returns.
#include "BuilderCommands.h"
#include "builder/BuilderHandOver.h"
#include "builder/BuilderLink.h"
#include "builder/BuilderMessages.h"
#include "builder/QtClipboardText.h"

namespace scrivane {
namespace {

// Fills only the outcome and its message; the tab fields stay empty for the caller to add.
BuilderAnswer Answer(BuilderCommand command, BuilderOutcome outcome, const QString& detail) {
    BuilderAnswer answer;
    answer.outcome = outcome;
    answer.message = DescribeOutcome(command, outcome, detail);
    return answer;
}

// Holds no state: each command makes its own windows object and calls `done` before it returns.
class TWin32BuilderLink final : public TBuilderLink {
public:
    [[nodiscard]] QString Unavailable() const override { return {}; }

    void HandOver(const QString& text, Answered done) override {
        TQtClipboardText clipboard;
        // The clipboard comes first, since the typed Ctrl+V pastes from it. An EClipboardError
        // leaves the method here, before a key is typed or `done` is called.
        PutResultOnClipboard(text, clipboard);
        const auto windows = MakeBuilderWindows();
        // The caption as the user saw it, before the new script may change it.
        const QString caption = QString::fromLocal8Bit(BuilderCaption(*windows));
        const bool typed = TypeHandOverChords(*windows);
        done(Answer(BuilderCommand::HandOver,
                    typed ? BuilderOutcome::Done : BuilderOutcome::NoBuilder, caption));
    }

    void EditorTabNames(Answered done) override {
        const auto windows = MakeBuilderWindows();
        // Asked separately because ListBuilderTabs gives an empty list both without a builder and
        // for a builder with no tabs; only the first is NoBuilder.
        if (!BuilderRuns(*windows)) {
            done(Answer(BuilderCommand::ListTabs, BuilderOutcome::NoBuilder, {}));
            return;
        }
        BuilderAnswer answer = Answer(BuilderCommand::ListTabs, BuilderOutcome::Done, {});
        answer.tabNames = BuilderTabCaptions(*windows);
        done(answer);
    }

    void TabText(int index, Answered done) override {
        // The windows object is a temporary that lives until this statement ends, which covers the
        // whole reading.
        const BuilderTabText tab = ReadBuilderTab(*MakeBuilderWindows(), index);
        const QString caption = QString::fromLocal8Bit(tab.caption);
        // The caption serves twice: as the detail that completes the message and, below, as the
        // answer's tabCaption.
        BuilderAnswer answer = Answer(BuilderCommand::ReadTab, Outcome(tab.status), caption);
        answer.tabCaption = caption;
        answer.tabText = QString::fromLocal8Bit(tab.text);
        done(answer);
    }

private:
    static BuilderOutcome Outcome(TabTextStatus status) {
        switch (status) {
        case TabTextStatus::Read:
            return BuilderOutcome::Done;
        case TabTextStatus::NoBuilder:
            return BuilderOutcome::NoBuilder;
        case TabTextStatus::NoText:
            return BuilderOutcome::NoText;
        }
        // Reached only by a status value outside the three cases; it counts as a tab without text.
        return BuilderOutcome::NoText;
    }
};

} // namespace

std::unique_ptr<TBuilderLink> MakeBuilderLink() {
    return std::make_unique<TWin32BuilderLink>();
}

} // namespace scrivane
