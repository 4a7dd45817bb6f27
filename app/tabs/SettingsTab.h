// TabOptions: the three options of a run, the builder folder, the window's language and the two
// buttons that open the About window. Of these only the builder folder and the language are
// remembered between starts, by the window.
#pragma once

#include "ConversionHost.h"
#include "language/AppLanguage.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace scrivane {

class TSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit TSettingsTab(QWidget* parent);

    QCheckBox* ChAutoSrcType;
    QGroupBox* SwitchScrType;
    QRadioButton* ScrTypeSimple;
    QRadioButton* ScrTypeMission;
    QCheckBox* ChDeflagLocal;
    QLineEdit* EdBuilderDir;
    QPushButton* BtnBuilderDir;
    QComboBox* CbLanguage;
    // Shown once another language is chosen: it takes effect at the next start.
    QLabel* LblLanguageNote;
    QPushButton* BtnCompare;
    QPushButton* BtnAbout;

    [[nodiscard]] ScriptType SelectedScriptType() const;
    [[nodiscard]] RunOptions Options(TextEncoding encoding) const;
    void ChAutoSrcTypeClick();
    // Shows `folder` ("" for the working directory) without announcing it.
    void ShowBuilderFolder(const QString& folder);
    void SetBuilderFolderEnabled(bool enabled);
    // Shows the remembered choice without announcing it; the window speaks `current`.
    void ShowLanguage(LanguageChoice choice, TextLanguage current);

signals:
    // The user typed in another builder folder or chose one with "Обзор...".
    void BuilderFolderChosen(const QString& folder);
    void LanguageChosen(scrivane::LanguageChoice choice);

private:
    void MakeBuilderFolderRow();
    void MakeLanguageRow();
    void CbLanguageActivated(int index);
    void EdBuilderDirEditingFinished();
    void BtnBuilderDirClick();

    QString shownFolder_;
    TextLanguage current_ = TextLanguage::Russian;
    QButtonGroup* scrTypeGroup_;
};

} // namespace scrivane
