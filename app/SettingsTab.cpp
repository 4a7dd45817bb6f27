/*
 * Lays out the options page at fixed positions and turns its controls into a RunOptions when
 * asked. The builder folder can be typed or picked in a dialog; both ways update the field through
 * ShowBuilderFolder and then emit BuilderFolderChosen. shownFolder_ holds the folder last shown
 * and is what typed text is compared with to tell a real change.
 */
#include "SettingsTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace scrivane {

TSettingsTab::TSettingsTab(QWidget* parent)
    : QWidget(parent),
      ChAutoSrcType(new QCheckBox(QStringLiteral("Автоматически определять тип скрипта "), this)),
      SwitchScrType(new QGroupBox(QStringLiteral("Тип скрипта"), this)),
      ScrTypeSimple(new QRadioButton(QStringLiteral("Простой поток"), SwitchScrType)),
      ScrTypeMission(new QRadioButton(QStringLiteral("Миссионный поток"), SwitchScrType)),
      ChDeflagLocal(
          new QCheckBox(QStringLiteral("Удалить пробелы между локальными переменными"), this)),
      EdBuilderDir(new QLineEdit(this)),
      BtnBuilderDir(new QPushButton(QStringLiteral("Обзор..."), this)),
      BtnCompare(new QPushButton(QStringLiteral("Найти общие переменные..."), this)),
      BtnAbout(new QPushButton(QStringLiteral("О программе..."), this)),
      scrTypeGroup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TabOptions"));
    ChAutoSrcType->setObjectName(QStringLiteral("ChAutoSrcType"));
    ChAutoSrcType->setGeometry(33, 13, 260, 16);
    ChAutoSrcType->setChecked(true);
    ChAutoSrcType->setToolTip(QStringLiteral("Не реализовано"));
    // clicked fires for the user's clicks but not for setChecked, so code that changes the box
    // must call ChAutoSrcTypeClick itself to bring the type group into line.
    connect(ChAutoSrcType, &QCheckBox::clicked, this, &TSettingsTab::ChAutoSrcTypeClick);

    SwitchScrType->setObjectName(QStringLiteral("SwitchScrType"));
    SwitchScrType->setGeometry(33, 33, 150, 56);
    auto* layout = new QVBoxLayout(SwitchScrType);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    layout->addWidget(ScrTypeSimple);
    layout->addWidget(ScrTypeMission);
    // These ids are what ScriptTypeIndex returns: 0 for the simple thread, 1 for the mission.
    scrTypeGroup_->addButton(ScrTypeSimple, 0);
    scrTypeGroup_->addButton(ScrTypeMission, 1);
    // One button is checked from the start, so checkedId does not give -1, its answer when no
    // button is checked.
    ScrTypeSimple->setChecked(true);
    SwitchScrType->setEnabled(false);

    ChDeflagLocal->setObjectName(QStringLiteral("ChDeflagLocal"));
    ChDeflagLocal->setGeometry(33, 97, 360, 16);
    ChDeflagLocal->setToolTip(QStringLiteral(
        "Изменяет номера локальных переменных так, чтобы между ними не было неиспользованных "
        "номеров (например, если в скрипте идет 5@ 10@ 25@ 27@ 31@ программа преобразует в 0@ "
        "1@ 2@ 3@ 4@)"));

    MakeBuilderFolderRow();

    BtnCompare->setObjectName(QStringLiteral("BtnCompare"));
    BtnCompare->setGeometry(256, 280, 161, 25);
    BtnAbout->setObjectName(QStringLiteral("BtnAbout"));
    BtnAbout->setGeometry(432, 280, 89, 25);
}

int TSettingsTab::ScriptTypeIndex() const {
    return scrTypeGroup_->checkedId();
}

// The script type is filled in even while automatic detection is on. The encoding comes from the
// caller, as this page has no control for it.
RunOptions TSettingsTab::Options(TextEncoding encoding) const {
    RunOptions options;
    options.autoDetect = ChAutoSrcType->isChecked();
    options.scriptType = ScriptTypeIndex();
    options.closeGaps = ChDeflagLocal->isChecked();
    options.encoding = encoding;
    return options;
}

// Only enables or disables the group; the type chosen in it is kept.
void TSettingsTab::ChAutoSrcTypeClick() {
    SwitchScrType->setEnabled(!ChAutoSrcType->isChecked());
}

// Below the run's options, clear of the buttons at the bottom.
void TSettingsTab::MakeBuilderFolderRow() {
    auto* label = new QLabel(QStringLiteral("Папка SB (keywords.txt, CustomVariables.ini):"), this);
    label->setGeometry(33, 125, 360, 16);
    label->setBuddy(EdBuilderDir);
    EdBuilderDir->setObjectName(QStringLiteral("EdBuilderDir"));
    EdBuilderDir->setGeometry(33, 143, 384, 21);
    EdBuilderDir->setPlaceholderText(QStringLiteral("Рабочая папка программы"));
    BtnBuilderDir->setObjectName(QStringLiteral("BtnBuilderDir"));
    BtnBuilderDir->setGeometry(432, 141, 89, 25);
    connect(EdBuilderDir, &QLineEdit::editingFinished, this,
            &TSettingsTab::EdBuilderDirEditingFinished);
    connect(BtnBuilderDir, &QPushButton::clicked, this, &TSettingsTab::BtnBuilderDirClick);
}

// setText does not raise editingFinished, so showing a folder emits nothing. Recording it in
// shownFolder_ keeps the next loss of focus from taking it for the user's change.
void TSettingsTab::ShowBuilderFolder(const QString& folder) {
    shownFolder_ = folder;
    EdBuilderDir->setText(folder);
}

void TSettingsTab::SetBuilderFolderEnabled(bool enabled) {
    EdBuilderDir->setEnabled(enabled);
    BtnBuilderDir->setEnabled(enabled);
}

// editingFinished comes on Enter and also when focus leaves the field, so an unchanged folder must
// be filtered out here. Clearing the field counts as a choice and announces an empty folder.
void TSettingsTab::EdBuilderDirEditingFinished() {
    const QString folder = EdBuilderDir->text().trimmed();
    if (folder != shownFolder_) {
        ShowBuilderFolder(folder);
        emit BuilderFolderChosen(folder);
    }
}

void TSettingsTab::BtnBuilderDirClick() {
    const QString start = shownFolder_.isEmpty() ? QDir::currentPath() : shownFolder_;
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Папка SB"), start, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty string, and the current folder then stays.
    if (!folder.isEmpty()) {
        // Choosing the same folder again reads its files again: they may have been put there.
        ShowBuilderFolder(QDir::toNativeSeparators(folder));
        // Sends the stored text with native separators, so listeners get the same string that
        // later edits are compared with.
        emit BuilderFolderChosen(shownFolder_);
    }
}

} // namespace scrivane
