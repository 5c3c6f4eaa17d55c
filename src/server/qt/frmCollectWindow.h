#pragma once
// The collection window of the "-manual" mode ("手動収集"): the only window
// of that mode, a twin of the manual-collection dialog that stays open
// after each run, shows the link's progress in its status line, does not
// pause the schedule, and ends the program when it closes ("終了(&X)", Esc,
// the close box).
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "server/Collector.h"
#include "server/qt/ManualCollectPanel.h"

namespace orvane {

class frmServer;

class frmCollectWindow final : public QWidget, public CollectorListener {
 public:
  frmCollectWindow(Collector& collector, frmServer& server, double now);
  ~frmCollectWindow() override;

  ManualCollectPanel* panel;
  QPushButton* cmdRun;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
  QLabel* Label3;

  std::function<void(int)> onHelp;

  void cmdRun_Click();
  void cmdCancel_Click();

  // CollectorListener: the status line follows the link's progress.
  void StatusText(const std::string& text, StatusKind kind) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Collector& collector_;
  frmServer& server_;
  bool closing_ = false;
};

}  // namespace orvane
