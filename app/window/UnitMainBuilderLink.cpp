// TForm1 and a running script builder: "Копировать в SB", and "Копировать из:" with its list of
// the builder's tabs and the text of the one chosen. Every command says how it ended on the
// conversion tab's status line; failures also open the error box, which waits for nobody.
#include "boxes/ErrorBox.h"
#include "boxes/HandOverQuestion.h"
#include "builder/BuilderHandOver.h"
#include "changes/ResultFreshness.h"
#include "editor/CodeEditor.h"
#include "tabs/ConversionTab.h"
#include "window/UnitMain.h"

#include <QMenu>
#include <utility>

namespace scrivane {
namespace {

// Running() rules it out: the source editor is the run's until it ends.
QString DuringRun() {
    return TForm1::tr("Текст вкладки SB не загружен: идёт преобразование");
}

} // namespace

void TForm1::SetBuilderLink(std::unique_ptr<TBuilderLink> link) {
    builderLink_ = std::move(link);
    TabOptimize->ShowBuilderReach(builderLink_->Unavailable());
}

// A result that no longer matches its source goes over only when the user says so.
void TForm1::BtnCopyInSBClick() {
    if (Freshness->Current() == TResultFreshness::State::OutOfDate &&
        !SynEdit2()->PlainText().trimmed().isEmpty()) {
        switch (AskHandOverOutdated(this)) {
        case HandOverChoice::HandOverOld:
            break;
        case HandOverChoice::ConvertFirst:
            handOverAfterRun_ = true;
            BtnOptimizeClick();
            handOverAfterRun_ = Running();
            return;
        case HandOverChoice::Cancel:
            return;
        }
    }
    HandOverResult();
}

// Only a run that delivered its result hands it over: a stopped or failed one leaves the old.
void TForm1::HandOverAfterRun() {
    if (std::exchange(handOverAfterRun_, false) &&
        Freshness->Current() == TResultFreshness::State::Current) {
        HandOverResult();
    }
}

void TForm1::HandOverResult() {
    QString text = SynEdit2()->PlainText();
    if (text.trimmed().isEmpty()) {
        TabOptimize->ShowStatus(tr("Результат пуст: в SB ничего не передано"));
        return;
    }
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    TabOptimize->ShowStatus(tr("Передача в SB..."));
    RunCommand(this, [this, &text] {
        try {
            // A hand-over that found no builder has still done half its work: the text is on
            // the clipboard.
            builderLink_->HandOver(text, [this](const BuilderAnswer& answer) {
                ShowBuilderAnswer(answer, answer.outcome != BuilderOutcome::Done &&
                                              answer.outcome != BuilderOutcome::NoBuilder);
            });
        } catch (const EClipboardError&) {
            TabOptimize->ShowStatus({});
            throw;
        }
    });
}

void TForm1::DropdownMenuPopup() {
    ShowBuilderMenuNotice(*TabOptimize->DropdownMenu, tr("Запрашивается список вкладок SB..."));
    builderLink_->EditorTabNames([this](const BuilderAnswer& answer) {
        QMenu& menu = *TabOptimize->DropdownMenu;
        if (answer.outcome != BuilderOutcome::Done) {
            ShowBuilderMenuNotice(menu, answer.message);
        } else if (answer.tabNames.isEmpty()) {
            ShowBuilderMenuNotice(menu, tr("В SB нет открытых вкладок"));
        } else {
            RebuildBuilderTabMenu(menu, answer.tabNames,
                                  [this](int index) { DropdownMenuClick(index); });
        }
    });
}

void TForm1::DropdownMenuClick(int index) {
    if (Running()) {
        TabOptimize->ShowStatus(DuringRun());
        return;
    }
    if (!MayReplaceText(*SynEdit1())) {
        return;
    }
    TabOptimize->ShowStatus(tr("Чтение вкладки SB..."));
    builderLink_->TabText(index, [this](const BuilderAnswer& answer) { TakeBuilderTab(answer); });
}

// The text had no file: it gets the format of a new one.
void TForm1::TakeBuilderTab(const BuilderAnswer& answer) {
    if (answer.outcome != BuilderOutcome::Done) {
        ShowBuilderAnswer(answer, true);
        return;
    }
    if (Running()) {
        TabOptimize->ShowStatus(DuringRun());
        return;
    }
    SynEdit1()->SetFileFormat(TextFileFormat{});
    SynEdit1()->SetPlainText(EditorTextFromBuilder(answer.tabText));
    SourceTextReplaced({});
    ShowBuilderAnswer(answer, false);
}

void TForm1::ShowBuilderAnswer(const BuilderAnswer& answer, bool failed) {
    TabOptimize->ShowStatus(answer.message);
    if (failed) {
        OpenErrorBox(this, answer.message);
    }
}

} // namespace scrivane
