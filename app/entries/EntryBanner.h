// The line above the source editor while it shows one entry point of a whole file: where the
// text came from ("Поток HUNGER_THREAD из main.txt: 13 строк из 24 615") and the way back to the
// whole file.
#pragma once

#include "Outline.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace scrivane {

class TEntryBanner : public QWidget {
    Q_OBJECT
public:
    explicit TEntryBanner(QWidget* parent);

    // `file` is the whole file's name, empty when it has none.
    void ShowEntry(EntryKind kind, const QString& label, const QString& file, int lines, int total);

    QLabel* LabelEntry;
    QPushButton* BtnWholeFile;
};

// "Поток HUNGER_THREAD из main.txt: 13 строк из 24 615".
QString EntryOrigin(EntryKind kind, const QString& label, const QString& file, int lines,
                    int total);

} // namespace scrivane
