// The random-action test's table of user actions, each with its weight in the random choice,
// and the actions kept in their own files: files and closing, and converting.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class QWidget;
class RandomSession;

struct RandomAction {
    const char* name;
    int weight;
    void (*perform)(RandomSession& session);
};

const std::vector<RandomAction>& RandomActions();

// FileActions.cpp
void WriteFileAction(RandomSession& session);
void OpenAction(RandomSession& session);
void DropAction(RandomSession& session);
void SaveAction(RandomSession& session);
void CloseAction(RandomSession& session);

// RunComparison.cpp
void ConvertAction(RandomSession& session);
// A run started by F9 (with the focus where it is) or by the button.
void Convert(RandomSession& session, bool byKey);

// Actions with their choices given, for fixed sequences.
void TypeAt(RandomSession& session, bool result, qsizetype at, const QString& typed);
enum class FindKey : std::uint8_t { Enter, F3, ShiftF3 };
void FindIn(RandomSession& session, bool result, qsizetype caret, const QString& wanted,
            FindKey key, bool close);

// Random texts from the source lines the actions type, paste and write.
QString RandomTyping(RandomSession& session);
QString RandomLines(RandomSession& session);
// A name for the replacement question: Latin or Cyrillic letters, rarely one that Windows-1251
// cannot hold.
QString RandomName(RandomSession& session);

// Typed key by key; letters QTest has no key for arrive as a keyboard layout sends them.
void TypeInto(QWidget* widget, const QString& text);

// "\n" shown as "⏎", for the log.
QString Shown(const QString& text);
