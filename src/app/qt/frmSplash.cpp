/*
 * Builds the frameless splash window: the product title on a coloured block, with the version line
 * right-aligned beneath it. The version line is read from the registry when the window is
 * constructed.
 */
#include "app/qt/frmSplash.h"

#include <QVBoxLayout>

#include "app/qt/VersionText.h"

namespace orvane {

// With no parent and the splash flag, it is a top-level window without a frame.
frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(QString::fromUtf8(kProductTitle), this);
  picture->setObjectName("Picture1");
  picture->setAlignment(Qt::AlignCenter);
  picture->setMinimumSize(360, 160);
  picture->setStyleSheet("background:#1f4e79; color:white; font-size:20pt;");
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  lblVersion->setAlignment(Qt::AlignRight);
  layout->addWidget(picture);
  layout->addWidget(lblVersion);
  // Form_Load
  lblVersion->setText(QString::fromStdString(VersionTextFromRegistry()));
}

}  // namespace orvane
