#pragma once
// The observation interval (10, 30 or 60 minutes) and the collection cycle;
// the environment wizard's first page. It keeps no copy: nothing is stored
// before OK.
#include <array>

#include "setup/qt/EnvironmentPage.h"

class QComboBox;
class QRadioButton;

namespace orvane {

class frmInterval final : public EnvironmentPage {
  Q_OBJECT
 public:
  explicit frmInterval(SetupWindows& windows);

  void cmdOK_Click();

  std::array<QRadioButton*, 3> OptionInterval{};
  QComboBox* ComboCycle;
};

}  // namespace orvane
