#pragma once
// The collection window of the "-manual" mode ("手動収集"): the only window
// of that mode. It asks the server for collections and shows the link
// engine's status line; closing it ends the program.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "link/CoreHost.h"

namespace orvane {

class frmServer;

class frmCollectWindow final : public QWidget {
 public:
  explicit frmCollectWindow(frmServer& server);
  ~frmCollectWindow() override;

  QCheckBox* chkLast;
  QComboBox* cboYear;
  QComboBox* cboMonth;
  QComboBox* cboDay;
  QComboBox* cboTime;
  QPushButton* cmdRun;
  QPushButton* cmdCancel;
  QLabel* Label3;

  CollectChoice Choice() const;
  void cmdRun_Click();
  void cmdCancel_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  frmServer& server_;
  bool closing_ = false;
};

}  // namespace orvane
