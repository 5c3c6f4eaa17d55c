#pragma once
// The collection window of the "-manual" mode ("手動収集"): the only window
// of that mode. It asks the server for collections and shows the link
// engine's status line; closing it ends the program.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <optional>

#include "server/Collector.h"

namespace orvane {

class frmServer;

class frmCollectWindow final : public QWidget, public CollectorListener {
 public:
  frmCollectWindow(Collector& collector, frmServer& server);
  ~frmCollectWindow() override;

  QCheckBox* chkLast;
  QComboBox* cboYear;
  QComboBox* cboMonth;
  QComboBox* cboDay;
  QComboBox* cboTime;
  QPushButton* cmdRun;
  QPushButton* cmdCancel;
  QLabel* Label3;

  // The chosen hour of the lists; nullopt when they make no date.
  std::optional<ChosenHour> Choice() const;
  void cmdRun_Click();
  void cmdCancel_Click();

  // CollectorListener: the status line follows the link's progress.
  void StatusText(const std::string& text, StatusKind kind) override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Collector& collector_;
  frmServer& server_;
  bool closing_ = false;
};

}  // namespace orvane
