#pragma once
// The units in which the main window shows temperature, rainfall, solar
// radiation, wind speed and pressure, and how wind directions are written.
// Values stay metric; only the display changes. Nothing is stored before
// OK.
#include <vector>

#include "setup/EnvironmentChoices.h"
#include "setup/qt/EnvironmentPage.h"

class QRadioButton;

namespace orvane {

class frmGraphUnit final : public EnvironmentPage {
  Q_OBJECT
 public:
  explicit frmGraphUnit(SetupWindows& windows);

  void cmdOK_Click();
  void cmdPrev_Click();
  UnitOptions Options() const;

  // Each frame's option buttons, by their option index.
  std::vector<QRadioButton*> OptionTemperature, OptionPrecipitation, OptionSun, OptionWindDirection, OptionAtmospheric,
      OptionWindSpeed;
};

}  // namespace orvane
