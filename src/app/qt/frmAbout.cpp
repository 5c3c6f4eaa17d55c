/*
 * Builds the About dialog by hand in a grid: a coloured square on the left spans three rows, the
 * title, version and system-ID labels sit beside it, and OK goes below. The version and system-ID
 * texts are read from the registry once, in the constructor, and are not refreshed while the
 * dialog stays open.
 */
#include "app/qt/frmAbout.h"

#include <QGridLayout>

#include "app/qt/VersionText.h"

namespace orvane {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle(QString::fromUtf8("バージョン情報"));
  auto* grid = new QGridLayout(this);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setFixedSize(48, 48);
  Picture1->setStyleSheet("background:#1f4e79;");
  lblProducts = new QLabel(QString::fromUtf8(kProductTitle), this);
  lblProducts->setObjectName("lblProducts");
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  lblSystemID = new QLabel(this);
  lblSystemID->setObjectName("lblSystemID");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  // As the default button, OK is triggered by Enter, which closes the box through accept.
  cmdOK->setDefault(true);
  grid->addWidget(Picture1, 0, 0, 3, 1);
  grid->addWidget(lblProducts, 0, 1);
  grid->addWidget(lblVersion, 1, 1);
  grid->addWidget(lblSystemID, 2, 1);
  grid->addWidget(cmdOK, 3, 1, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // Form_Load
  lblVersion->setText(QString::fromStdString(VersionTextFromRegistry()));
  lblSystemID->setText(QString::fromStdString(SystemIdTextFromRegistry()));
}

}  // namespace orvane
