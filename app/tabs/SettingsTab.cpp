/*
 * Lays out the settings page at fixed pixel positions and gathers its controls into a RunOptions
 * on request. The builder folder and the language travel both ways: ShowBuilderFolder and
 * ShowLanguage put a value into the controls without a signal, while the user's own edits pass
 * through the private handlers, which emit BuilderFolderChosen and LanguageChosen. Two fields tie
 * the directions together: shownFolder_ is the folder last shown, against which a typed one is
 * compared, and current_ is the language the window speaks, against which a chosen one is
 * compared. ShowLanguage has to run before the user picks a language, or that comparison uses the
 * default, Russian.
 */
#include "tabs/SettingsTab.h"

#include "language/AppLanguage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace scrivane {

// The radio buttons take SwitchScrType as their parent, so that member must stay declared before
// them: members are initialised in the order of the class, not of this list.
TSettingsTab::TSettingsTab(QWidget* parent)
    : QWidget(parent),
      ChAutoSrcType(new QCheckBox(tr("Автоматически определять тип скрипта "), this)),
      SwitchScrType(new QGroupBox(tr("Тип скрипта"), this)),
      ScrTypeSimple(new QRadioButton(tr("Простой поток"), SwitchScrType)),
      ScrTypeMission(new QRadioButton(tr("Миссионный поток"), SwitchScrType)),
      ChDeflagLocal(new QCheckBox(tr("Удалить пробелы между локальными переменными"), this)),
      EdBuilderDir(new QLineEdit(this)), BtnBuilderDir(new QPushButton(tr("Обзор..."), this)),
      CbLanguage(new QComboBox(this)), LblLanguageNote(new QLabel(this)),
      BtnCompare(new QPushButton(tr("Найти общие переменные..."), this)),
      BtnAbout(new QPushButton(tr("О программе..."), this)), scrTypeGroup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TabOptions"));
    ChAutoSrcType->setObjectName(QStringLiteral("ChAutoSrcType"));
    ChAutoSrcType->setGeometry(33, 13, 260, 16);
    ChAutoSrcType->setChecked(true);
    ChAutoSrcType->setToolTip(tr("Не реализовано"));
    // clicked comes from the user only, not from setChecked. Code that changes the check mark
    // itself has to call ChAutoSrcTypeClick afterwards to bring the group box into step.
    connect(ChAutoSrcType, &QCheckBox::clicked, this, &TSettingsTab::ChAutoSrcTypeClick);

    SwitchScrType->setObjectName(QStringLiteral("SwitchScrType"));
    SwitchScrType->setGeometry(33, 33, 150, 56);
    auto* layout = new QVBoxLayout(SwitchScrType);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    ScrTypeSimple->setObjectName(QStringLiteral("ScrTypeSimple"));
    ScrTypeMission->setObjectName(QStringLiteral("ScrTypeMission"));
    layout->addWidget(ScrTypeSimple);
    layout->addWidget(ScrTypeMission);
    // Each button's id is the value of its ScriptType, which lets SelectedScriptType cast the
    // checked id straight back.
    scrTypeGroup_->addButton(ScrTypeSimple, static_cast<int>(ScriptType::Thread));
    scrTypeGroup_->addButton(ScrTypeMission, static_cast<int>(ScriptType::Mission));
    // With one button checked from the start, the exclusive group has a checked id at all times;
    // with none checked, checkedId() would be -1, which is no id given here.
    ScrTypeSimple->setChecked(true);
    // Matches the automatic check mark set above, since setting it did not run the click handler.
    SwitchScrType->setEnabled(false);

    ChDeflagLocal->setObjectName(QStringLiteral("ChDeflagLocal"));
    ChDeflagLocal->setGeometry(33, 97, 360, 16);
    ChDeflagLocal->setToolTip(
        tr("Изменяет номера локальных переменных так, чтобы между ними не было неиспользованных "
           "номеров (например, если в скрипте идет 5@ 10@ 25@ 27@ 31@ программа преобразует в 0@ "
           "1@ 2@ 3@ 4@)"));

    MakeBuilderFolderRow();
    MakeLanguageRow();

    BtnCompare->setObjectName(QStringLiteral("BtnCompare"));
    BtnCompare->setGeometry(256, 280, 161, 25);
    BtnAbout->setObjectName(QStringLiteral("BtnAbout"));
    BtnAbout->setGeometry(432, 280, 89, 25);
}

ScriptType TSettingsTab::SelectedScriptType() const {
    return static_cast<ScriptType>(scrTypeGroup_->checkedId());
}

// Reads the controls at the moment of the call, so later clicks do not reach options already
// handed out. The script type is filled in even while automatic detection is on and its group is
// disabled. The language is the one the window speaks now, not the one picked in CbLanguage, which
// waits for the next start.
RunOptions TSettingsTab::Options(TextEncoding encoding) const {
    RunOptions options;
    options.autoDetect = ChAutoSrcType->isChecked();
    options.scriptType = SelectedScriptType();
    options.closeGaps = ChDeflagLocal->isChecked();
    options.encoding = encoding;
    options.language = WindowLanguage();
    return options;
}

void TSettingsTab::ChAutoSrcTypeClick() {
    // Disabling the group keeps its checked button, so the earlier choice is back when automatic
    // detection is switched off.
    SwitchScrType->setEnabled(!ChAutoSrcType->isChecked());
}

// Below the run's options, clear of the buttons at the bottom.
void TSettingsTab::MakeBuilderFolderRow() {
    auto* label = new QLabel(tr("Папка SB (keywords.txt, CustomVariables.ini):"), this);
    label->setGeometry(33, 125, 360, 16);
    label->setBuddy(EdBuilderDir);
    EdBuilderDir->setObjectName(QStringLiteral("EdBuilderDir"));
    EdBuilderDir->setGeometry(33, 143, 384, 21);
    EdBuilderDir->setPlaceholderText(tr("Рабочая папка программы"));
    BtnBuilderDir->setObjectName(QStringLiteral("BtnBuilderDir"));
    BtnBuilderDir->setGeometry(432, 141, 89, 25);
    // editingFinished comes on Enter and also whenever the field loses focus, changed or not; the
    // handler filters out the cases without a change.
    connect(EdBuilderDir, &QLineEdit::editingFinished, this,
            &TSettingsTab::EdBuilderDirEditingFinished);
    connect(BtnBuilderDir, &QPushButton::clicked, this, &TSettingsTab::BtnBuilderDirClick);
}

// Each language is named in itself, so that a user who reads only one of them finds it.
void TSettingsTab::MakeLanguageRow() {
    auto* label = new QLabel(tr("Язык:"), this);
    label->setGeometry(33, 182, 100, 16);
    label->setBuddy(CbLanguage);
    CbLanguage->setObjectName(QStringLiteral("CbLanguage"));
    CbLanguage->setGeometry(33, 200, 200, 21);
    // The choice travels as the item's data, and both ShowLanguage and the handler go by that
    // data, so the items can be reordered freely.
    CbLanguage->addItem(tr("Как в системе"), QVariant::fromValue(LanguageChoice::System));
    CbLanguage->addItem(QStringLiteral("Русский"), QVariant::fromValue(LanguageChoice::Russian));
    CbLanguage->addItem(QStringLiteral("English"), QVariant::fromValue(LanguageChoice::English));
    LblLanguageNote->setObjectName(QStringLiteral("LblLanguageNote"));
    LblLanguageNote->setGeometry(33, 224, 488, 40);
    LblLanguageNote->setWordWrap(true);
    LblLanguageNote->hide();
    // activated is sent only for a choice by the user, even of the item already selected, and not
    // for setCurrentIndex. This is what keeps ShowLanguage silent.
    connect(CbLanguage, &QComboBox::activated, this, &TSettingsTab::CbLanguageActivated);
}

void TSettingsTab::ShowLanguage(LanguageChoice choice, TextLanguage current) {
    current_ = current;
    // findData gives -1 for a choice that has no item, which would leave the box with nothing
    // selected; a new LanguageChoice therefore needs an item in MakeLanguageRow.
    CbLanguage->setCurrentIndex(CbLanguage->findData(QVariant::fromValue(choice)));
}

// Compares languages after resolving the choice, not the choices themselves. In a Russian window,
// picking English shows the note in Russian and, below it, in English; picking the system's
// language on a Russian system shows none. The choice is announced in either case, so going back
// to the first language is announced too.
void TSettingsTab::CbLanguageActivated(int index) {
    const auto choice = CbLanguage->itemData(index).value<LanguageChoice>();
    // In the window's language and in the one chosen: the user may read only the new one.
    const TextLanguage chosen = ResolveLanguage(choice);
    const bool other = chosen != current_;
    // Only marks the text for translation and leaves it as it is: the same source text is needed
    // in two languages, while tr() would give just the one now installed.
    static constexpr const char* kLanguageNote =
        QT_TR_NOOP("Язык сменится при следующем запуске программы.");
    // Texts marked inside a class are filed under its qualified name, so the lookup has to use the
    // same name as context.
    const char* context = staticMetaObject.className();
    LblLanguageNote->setText(other ? TranslatedInto(current_, context, kLanguageNote) +
                                         QLatin1Char('\n') +
                                         TranslatedInto(chosen, context, kLanguageNote)
                                   : QString());
    LblLanguageNote->setVisible(other);
    emit LanguageChosen(choice);
}

void TSettingsTab::ShowBuilderFolder(const QString& folder) {
    // Recorded along with the text, so that when the field next loses focus unchanged, the handler
    // sees no new folder.
    shownFolder_ = folder;
    EdBuilderDir->setText(folder);
}

void TSettingsTab::SetBuilderFolderEnabled(bool enabled) {
    EdBuilderDir->setEnabled(enabled);
    BtnBuilderDir->setEnabled(enabled);
}

// Announces a folder only when the trimmed text differs from the one last shown. With "C:\SB"
// shown, "C:\SB " sends nothing, and leaving the field twice after one edit sends one signal. An
// emptied field counts as a change and announces "", the working directory.
void TSettingsTab::EdBuilderDirEditingFinished() {
    const QString folder = EdBuilderDir->text().trimmed();
    if (folder != shownFolder_) {
        ShowBuilderFolder(folder);
        emit BuilderFolderChosen(folder);
    }
}

void TSettingsTab::BtnBuilderDirClick() {
    const QString start = shownFolder_.isEmpty() ? QDir::currentPath() : shownFolder_;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Папка SB"), start,
                                                             QFileDialog::DontUseNativeDialog);
    // The dialog returns an empty string when it is cancelled; the folder then stays as it was.
    if (!folder.isEmpty()) {
        // Choosing the same folder again reads its files again: they may have been put there.
        ShowBuilderFolder(QDir::toNativeSeparators(folder));
        // Sends the form with native separators that the field now shows, so the listener and
        // shownFolder_ hold the same string.
        emit BuilderFolderChosen(shownFolder_);
    }
}

} // namespace scrivane
