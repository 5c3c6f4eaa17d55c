#pragma once
// First page of the station connection wizard, shown on the first run.
// Finishing it ends the first run: the settings are saved, the server
// starts and the main window opens. Cancelling it ends the program.
#include <QDialog>
#include <functional>

namespace orvane {

class frmWizOpen final : public QDialog {
 public:
  explicit frmWizOpen(QWidget* parent = nullptr);

  // The finishing steps after the settings were saved (splash, start of
  // the server, main window) and the ending of the program.
  std::function<void()> onFinished;
  std::function<void()> onCancelled;

  void cmdFinish_Click();
  void cmdCancel_Click();
};

}  // namespace orvane
