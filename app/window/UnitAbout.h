// TFormAbout: the light blue About window with the logo, the credit line and "OK".
#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace scrivane {

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* LabelVersion; // the version of this build
    QToolButton* SpeedButton1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace scrivane
