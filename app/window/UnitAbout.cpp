/*
 * Lays out a fixed-size modal dialog from literal pixel positions and centres it on the primary
 * screen when it is shown. The positions depend on each other and on the 640 by 257 size, so they
 * must change together.
 */
#include "window/UnitAbout.h"

#include "window/AppIcons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace scrivane {

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Image1(new QLabel(this)), Label1(new QLabel(this)), LabelVersion(new QLabel(this)),
      SpeedButton1(new QToolButton(this)) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(tr("О программе"));
    setFixedSize(640, 257);
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AboutBackground());
    setPalette(palette);

    Image1->setObjectName(QStringLiteral("Image1"));
    // The label ends at y = -80 + 281 = 201, so rows 80 to 280 of the logo are visible and Label1
    // at 208 clears them. Top alignment keeps that crop.
    Image1->setGeometry(0, -80, 640, 281);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(AboutLogo());

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(tr("Автор: команда Scrivane"));
    // The width differs between translations and must be settled before the text is centred on x =
    // 320.
    Label1->adjustSize();
    Label1->move(320 - Label1->width() / 2, 208);

    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    //: %1: the program's version, such as 0.1.0
    LabelVersion->setText(tr("Версия %1").arg(QCoreApplication::applicationVersion()));
    LabelVersion->adjustSize();
    // The bottom edge lands at 249, level with the button's 224 + 25.
    LabelVersion->move(8, 257 - 8 - LabelVersion->height());

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(282, 224, 75, 25);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
}

void TFormAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

} // namespace scrivane
