#include "SettingsTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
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
      BtnCompare(new QPushButton(QStringLiteral("Найти общие переменные..."), this)),
      BtnAbout(new QPushButton(QStringLiteral("О программе..."), this)),
      scrTypeGroup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TabOptions"));
    ChAutoSrcType->setObjectName(QStringLiteral("ChAutoSrcType"));
    ChAutoSrcType->setGeometry(33, 13, 260, 16);
    ChAutoSrcType->setChecked(true);
    ChAutoSrcType->setToolTip(QStringLiteral("Не реализовано"));
    connect(ChAutoSrcType, &QCheckBox::clicked, this, &TSettingsTab::ChAutoSrcTypeClick);

    SwitchScrType->setObjectName(QStringLiteral("SwitchScrType"));
    SwitchScrType->setGeometry(33, 33, 150, 56);
    auto* layout = new QVBoxLayout(SwitchScrType);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    layout->addWidget(ScrTypeSimple);
    layout->addWidget(ScrTypeMission);
    scrTypeGroup_->addButton(ScrTypeSimple, 0);
    scrTypeGroup_->addButton(ScrTypeMission, 1);
    ScrTypeSimple->setChecked(true);
    SwitchScrType->setEnabled(false);

    ChDeflagLocal->setObjectName(QStringLiteral("ChDeflagLocal"));
    ChDeflagLocal->setGeometry(33, 97, 360, 16);
    ChDeflagLocal->setToolTip(QStringLiteral(
        "Изменяет номера локальных переменных так, чтобы между ними не было неиспользованных "
        "номеров (например, если в скрипте идет 5@ 10@ 25@ 27@ 31@ программа преобразует в 0@ "
        "1@ 2@ 3@ 4@)"));

    BtnCompare->setObjectName(QStringLiteral("BtnCompare"));
    BtnCompare->setGeometry(256, 280, 161, 25);
    BtnAbout->setObjectName(QStringLiteral("BtnAbout"));
    BtnAbout->setGeometry(432, 280, 89, 25);
}

int TSettingsTab::ScriptTypeIndex() const {
    return scrTypeGroup_->checkedId();
}

RunOptions TSettingsTab::Options(TextEncoding encoding) const {
    RunOptions options;
    options.autoDetect = ChAutoSrcType->isChecked();
    options.scriptType = ScriptTypeIndex();
    options.closeGaps = ChDeflagLocal->isChecked();
    options.encoding = encoding;
    return options;
}

void TSettingsTab::ChAutoSrcTypeClick() {
    SwitchScrType->setEnabled(!ChAutoSrcType->isChecked());
}

} // namespace scrivane
