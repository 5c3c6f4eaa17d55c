/*
 * Declares the About dialog; its child widgets are public members that the constructor creates and
 * fills.
 */
#pragma once
// The About box ("バージョン情報").
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace orvane {

class frmAbout : public QDialog {
 public:
  explicit frmAbout(QWidget* parent = nullptr);
  QLabel* Picture1;
  QLabel* lblProducts;
  QLabel* lblVersion;
  QLabel* lblSystemID;
  QPushButton* cmdOK;
};

}  // namespace orvane
