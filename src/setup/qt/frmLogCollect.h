#pragma once
// The retry count of the record requests and whether the communication log
// also goes into daily files; the environment wizard's last page, whose
// 完了 finishes the wizard (and the first run).
#include <array>

#include "setup/qt/EnvironmentPage.h"

class QComboBox;
class QRadioButton;

namespace orvane {

class frmLogCollect final : public EnvironmentPage {
  Q_OBJECT
 public:
  explicit frmLogCollect(SetupWindows& windows);

  void cmdOK_Click();
  void cmdPrev_Click();

  QComboBox* cboRetry;
  std::array<QRadioButton*, 2> OptionLogCollection{};  // 0 "ON", 1 "OFF"
};

}  // namespace orvane
