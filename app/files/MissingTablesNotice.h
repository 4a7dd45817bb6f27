// How the window says that builder files could not be read: the box after the tables are
// loaded, the question before every run while they are incomplete and the run's report lines.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace scrivane {

class TBuilderFolder;

// One line per unread file, each with its full path; without a chosen folder, a last line that
// says where to choose one.
[[nodiscard]] QString MissingTablesBoxText(const TBuilderFolder& folder);
void ShowMissingTables(QWidget* parent, const TBuilderFolder& folder);
// Whether to convert without the unread files ("Да"); "Нет" is the default.
[[nodiscard]] bool AskRunWithoutTables(QWidget* parent, const TBuilderFolder& folder);
// The warning entries of a run, one per unread file.
[[nodiscard]] QStringList MissingTablesReportLines(const TBuilderFolder& folder);

} // namespace scrivane
