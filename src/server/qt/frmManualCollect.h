#pragma once
// The manual-collection dialog ("手動収集"), opened modal from the main
// window: one request of the chosen scope and range, marked as a manual
// collection (the schedule pauses until it ends). It closes when the
// request was made; a refusal keeps it open with the choices as they were.
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "server/ManualCollection.h"
#include "server/qt/ManualCollectPanel.h"

namespace orvane {

class Collector;

class frmManualCollect final : public QDialog {
 public:
  // `now` gives the lists' default date and hour.
  frmManualCollect(Collector& collector, double now, QWidget* parent = nullptr);

  ManualCollectPanel* panel;
  QPushButton* cmdRun;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

  // Automatic scrolling of the main window (unset: none).
  std::function<void(int32_t groupIndex, int32_t stationIndex)> follow;
  // Opens the help file at a topic.
  std::function<void(int)> onHelp;

  // Saves the settings, then runs the choice; closes when it was made.
  void cmdRun_Click();

  // Set at each run; cleared when the collector refuses its request. The
  // window closes at the end of a run only while it is set (a refusal of
  // the window's own, such as a block time in the future, ends the run
  // with the window open and leaves it set).
  bool Success = true;

 private:
  Collector& collector_;
};

}  // namespace orvane
