// TabOptions: the three options of a run, the builder folder and the two buttons that open the
// About window. Of these only the builder folder is remembered between starts, by the window.
#pragma once

#include "ConversionHost.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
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
    QPushButton* BtnCompare;
    QPushButton* BtnAbout;

    [[nodiscard]] int ScriptTypeIndex() const;
    [[nodiscard]] RunOptions Options(TextEncoding encoding) const;
    void ChAutoSrcTypeClick();
    // Shows `folder` ("" for the working directory) without announcing it.
    void ShowBuilderFolder(const QString& folder);
    void SetBuilderFolderEnabled(bool enabled);

signals:
    // The user typed in another builder folder or chose one with "Обзор...".
    void BuilderFolderChosen(const QString& folder);

private:
    void MakeBuilderFolderRow();
    void EdBuilderDirEditingFinished();
    void BtnBuilderDirClick();

    QString shownFolder_;
    QButtonGroup* scrTypeGroup_;
};

} // namespace scrivane
