#pragma once
// Which optional sensors each station carries: the wind sensors and the
// ground-temperature sensor. One station at a time; a station switch stores
// the boxes into the station left, OK stores and saves, Cancel puts back
// every flag this visit stored.
#include "app/SettingsSnapshot.h"
#include "setup/qt/EnvironmentPage.h"

class QCheckBox;
class QComboBox;

namespace orvane {

class frmLoadSensor final : public EnvironmentPage {
  Q_OBJECT
 public:
  explicit frmLoadSensor(SetupWindows& windows);

  void cboGroup_Click();
  void cboPluvet_Click();
  void cmdOK_Click();
  void cmdPrev_Click();

  int ShownGroup() const { return shownGroup_; }
  int ShownStation() const { return shownStation_; }

  QComboBox* cboGroup;
  QComboBox* cboPluvet;
  QCheckBox* chkWind;
  QCheckBox* chkGroundTemp;

 private:
  void FillStations(int groupNo);
  void StoreShown();

  SettingsSnapshot copy_;
  int shownGroup_ = 0;
  int shownStation_ = 0;
};

}  // namespace orvane
