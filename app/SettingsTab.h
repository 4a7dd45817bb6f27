// TabOptions: the three options of a run and the two buttons that open the About window.
// Nothing here is stored between program starts.
#pragma once

#include "ConversionHost.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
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
    QPushButton* BtnCompare;
    QPushButton* BtnAbout;

    [[nodiscard]] int ScriptTypeIndex() const;
    [[nodiscard]] RunOptions Options(TextEncoding encoding) const;
    void ChAutoSrcTypeClick();

private:
    QButtonGroup* scrTypeGroup_;
};

} // namespace scrivane
