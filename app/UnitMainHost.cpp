// TForm1 as the conversion run's host: the run's bytes are decoded here, in the source
// editor's encoding, and the run's effects land in the window's controls.
#include "CodeEditor.h"
#include "ConversionTab.h"
#include "ErrorBox.h"
#include "InfoTab.h"
#include "ReportAlert.h"
#include "ReportTab.h"
#include "ResultFreshness.h"
#include "UnitDialogCreateThread.h"
#include "UnitMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

namespace scrivane {
namespace {

// Window messages go through at most this often while phase 1 scans.
constexpr qint64 kPumpIntervalMs = 15;
constexpr unsigned kPumpCheckEvery = 64;

} // namespace

// runEncoding_ must match the bytes the run hands over; AskReplace encodes the typed name back
// with the same value.
QString TForm1::FromRun(const std::string& bytes) const {
    return DecodeBytes(bytes, runEncoding_);
}

// The formatted time is kept until the second changes. The second of the day, 3723 for 1:02:03,
// fully decides the text, so a match cannot bring back a wrong time.
QString TForm1::ReportTime() {
    const QTime now = QTime::currentTime();
    const int second = now.msecsSinceStartOfDay() / 1000;
    if (second != timeSecond_) {
        timeSecond_ = second;
        timeText_ = now.toString(QStringLiteral("H:mm:ss"));
    }
    return timeText_;
}

void TForm1::ClearReport() {
    TabLog->Model->Clear();
}

void TForm1::BeginRun() {
    TabLog->Model->Hold();
}

void TForm1::EndRun() {
    TabLog->Model->Release();
}

void TForm1::AddReportEntry(const ReportEntry& entry) {
    TabLog->Model->Add({FromRun(entry.message), entry.line, ReportTime(), entry.level});
    Alert->EntryAdded(entry.level);
}

void TForm1::PumpMessages() {
    // The clock is looked at on each 64th call only: if count 64 comes after 10 ms nothing
    // happens, and the next look is at count 128.
    if (++pumpCalls_ % kPumpCheckEvery != 0 || pumpClock_.elapsed() < kPumpIntervalMs) {
        return;
    }
    // Handlers of the window run inside this call, in the middle of the run. The clock restarts
    // afterwards, so the time they take is not counted in the next interval.
    QApplication::processEvents();
    pumpClock_.restart();
}

void TForm1::SetProgress(int percent) {
    TabOptimize->Gauge1->setValue(percent);
}

void TForm1::ShowLocals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        texts.push_back({FromRun(row.name), QString::number(row.size)});
    }
    TabInfo->LocModel->SetRows(std::move(texts));
}

void TForm1::ShowGlobals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        // The cells go in the order name, size, slot; ShowLocals has no slot to show and passes
        // two.
        texts.push_back({FromRun(row.name), QString::number(row.size), QString::number(row.slot)});
    }
    TabInfo->GlobModel->SetRows(std::move(texts));
}

void TForm1::ShowSlots(const std::vector<bool>& occupied) {
    std::vector<QStringList> texts;
    texts.reserve(occupied.size());
    // The position in `occupied` is the slot number, counted from 0.
    for (std::size_t slot = 0; slot < occupied.size(); ++slot) {
        texts.push_back(
            {QString::number(slot), occupied[slot] ? QStringLiteral("Да") : QStringLiteral("Нет")});
    }
    TabInfo->SlotModel->SetRows(std::move(texts));
}

ReplaceAnswer TForm1::AskReplace(const ReplaceQuestion& question) {
    TReplaceTexts texts{FromRun(question.caption),
                        FromRun(question.explanation).replace(QStringLiteral("\r\n"), "\n"),
                        FromRun(question.nameLabel),
                        FromRun(question.proposedName),
                        question.showDelete,
                        question.selectReplace};
    // A name the run's encoding cannot hold is asked for again rather than altered.
    for (;;) {
        ReplaceAnswer answer;
        // The cast relies on the dialog's results having the same numbers as ReplaceChoice.
        answer.choice = static_cast<ReplaceChoice>(dialog_->Ask(texts));
        // Only a replacement needs a name; for the other choices the field is neither read nor
        // encoded.
        if (answer.choice != rcReplace) {
            return answer;
        }
        UnencodableChar unencodable;
        const QString name = dialog_->EdCleoScriptName->text();
        // `unencodable` is read only after EncodeText has returned nothing.
        if (auto bytes = EncodeText(name, runEncoding_, &unencodable)) {
            answer.name = std::move(*bytes);
            return answer;
        }
        ShowErrorBox(this, DescribeUnencodable(unencodable, runEncoding_));
        // The next round shows the name as typed, ready to be corrected, and does not ask for the
        // option to be selected again.
        texts.proposedName = name;
        texts.selectReplace = false;
    }
}

void TForm1::StartReportAlert() {
    Alert->Start();
}

void TForm1::WarningBeep() {
    QApplication::beep();
}

void TForm1::SetResult(std::string resultText) {
    // The result takes the run's encoding before its text, and RunDelivered is called only when
    // the new text is in the editor.
    SynEdit2()->SetEncoding(runEncoding_);
    SynEdit2()->SetPlainText(FromRun(resultText).replace(QStringLiteral("\r\n"), "\n"));
    Freshness->RunDelivered();
}

} // namespace scrivane
