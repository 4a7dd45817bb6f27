/*
 * Translates between the window's Qt strings and the builder commands' std::string, and fills the
 * tab menu. Text on its way out is cut into lines, turned into UTF-8 and joined again for the
 * clipboard. Text coming in is cut by the same function and joined with "\n", so both ways accept
 * mixed line ends.
 */
#include "builder/BuilderHandOver.h"

#include "BuilderCommands.h"

#include <QMenu>
#include <QRegularExpression>

namespace scrivane {
namespace {

QStringList Lines(const QString& text) {
    // CR LF has to be tried first: otherwise "a\r\nb" would give an empty line between a and b. An
    // empty text gives one empty line.
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(kLineEnd);
}

std::vector<std::string> ResultLines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : Lines(text)) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

// A menu reads "&" as the mark of a shortcut letter; the text is shown as it is.
QString MenuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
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

void RebuildBuilderTabMenu(QMenu& menu, const QStringList& tabNames,
                           const std::function<void(int)>& chosen) {
    menu.clear();
    for (int index = 0; index < tabNames.size(); ++index) {
        QAction* entry = menu.addAction(MenuText(tabNames[index]));
        // The lambda keeps its own copy of `chosen`, as it runs long after this call. With the
        // entry as context, the connection ends when menu.clear() deletes the entry.
        QObject::connect(entry, &QAction::triggered, entry, [chosen, index] { chosen(index); });
    }
}

void ShowBuilderMenuNotice(QMenu& menu, const QString& notice) {
    menu.clear();
    menu.addAction(MenuText(notice))->setEnabled(false);
}

QString EditorTextFromBuilder(const QString& tabText) {
    return Lines(tabText).join(QLatin1Char('\n'));
}

} // namespace scrivane
