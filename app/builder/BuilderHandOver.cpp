#include "BuilderHandOver.h"

#include "BuilderCommands.h"

#include <QMenu>
#include <QRegularExpression>

namespace scrivane {
namespace {

std::vector<std::string> ResultLines(const QString& text) {
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    std::vector<std::string> lines;
    for (const QString& line : text.split(kLineEnd)) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

} // namespace

void HandOverToBuilder(const QString& resultText, TClipboardText& clipboard,
                       TBuilderWindows& windows) {
    CopyToBuilder(ResultLines(resultText), clipboard, windows);
}

void PutResultOnClipboard(const QString& resultText, TClipboardText& clipboard) {
    clipboard.SetText(JoinResultLines(ResultLines(resultText)));
}

QStringList BuilderTabCaptions(TBuilderWindows& windows) {
    QStringList captions;
    for (const std::string& caption : ListBuilderTabs(windows)) {
        captions.append(QString::fromLocal8Bit(caption));
    }
    return captions;
}

void RebuildBuilderTabMenu(QMenu& menu, const QStringList& tabNames) {
    menu.clear();
    for (QString caption : tabNames) {
        // A menu reads "&" as the mark of a shortcut letter; the tab's name is shown as it is.
        menu.addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

} // namespace scrivane
