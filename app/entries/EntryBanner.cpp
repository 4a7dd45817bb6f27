#include "entries/EntryBanner.h"

#include "entries/EntryList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace scrivane {
namespace {

// The Russian noun's form after a number: 1, 21 строка; 2..4, 22 строки; 5..20, 25 строк.
enum class NounForm : std::uint8_t { One, Few, Many };

NounForm RussianForm(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (last == 1 && lastTwo != 11) {
        return NounForm::One;
    }
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return NounForm::Few;
    }
    return NounForm::Many;
}

QString LinesOfTotal(int lines, int total) {
    const QString whole = QLocale().toString(total);
    switch (RussianForm(lines)) {
    case NounForm::One:
        //: %n: lines of the shown part; %1: lines of the whole file
        return TEntryBanner::tr("%Ln строка из %1", nullptr, lines).arg(whole);
    case NounForm::Few:
        //: %n: lines of the shown part; %1: lines of the whole file
        return TEntryBanner::tr("%Ln строки из %1", nullptr, lines).arg(whole);
    case NounForm::Many:
        break;
    }
    //: %n: lines of the shown part; %1: lines of the whole file
    return TEntryBanner::tr("%Ln строк из %1", nullptr, lines).arg(whole);
}

} // namespace

QString EntryOrigin(EntryKind kind, const QString& label, const QString& file, int lines,
                    int total) {
    const QString from = file.isEmpty() ? TEntryBanner::tr("исходного кода") : file;
    //: %1: kind ("Поток"); %2: label; %3: file name; %4: "13 строк из 24 615"
    return TEntryBanner::tr("%1 %2 из %3: %4")
        .arg(KindWord(kind), label, from, LinesOfTotal(lines, total));
}

TEntryBanner::TEntryBanner(QWidget* parent)
    : QWidget(parent), LabelEntry(new QLabel(this)), BtnWholeFile(new QPushButton(this)) {
    setObjectName(QStringLiteral("EntryBanner1"));
    LabelEntry->setObjectName(QStringLiteral("LabelEntry"));
    BtnWholeFile->setObjectName(QStringLiteral("BtnWholeFile"));
    BtnWholeFile->setText(tr("Весь файл"));
    BtnWholeFile->setToolTip(tr("Вернуться к исходному коду всего файла"));
    LabelEntry->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(LabelEntry, 1);
    layout->addWidget(BtnWholeFile);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::AlternateBase));
    setPalette(shade);
    setVisible(false);
}

void TEntryBanner::ShowEntry(EntryKind kind, const QString& label, const QString& file, int lines,
                             int total) {
    const QString text = EntryOrigin(kind, label, file, lines, total);
    LabelEntry->setText(text);
    LabelEntry->setToolTip(text);
    setVisible(true);
}

} // namespace scrivane
