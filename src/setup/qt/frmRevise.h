#pragma once
// The correction-value editor: the factor and offset of seven elements of
// one station at a time (corrected = a × value + b). A station switch
// checks and stores the boxes into the station left; OK checks, stores and
// saves; Cancel puts back every correction this visit stored.
#include <array>

#include "app/SettingsSnapshot.h"
#include "setup/ReviseBoxes.h"
#include "setup/qt/EnvironmentPage.h"

class QComboBox;

namespace orvane {

class UpDownBox;

class frmRevise final : public EnvironmentPage {
  Q_OBJECT
 public:
  explicit frmRevise(SetupWindows& windows);

  void ComboGroupName_Click();
  void ComboPluvetName_Click();
  void cmdOK_Click();
  void cmdPrev_Click();

  // The station whose values the boxes show (0, 0: none; the boxes are
  // then disabled).
  int ShownGroup() const { return shownGroup_; }
  int ShownStation() const { return shownStation_; }
  ReviseTexts Texts() const;

  QComboBox* ComboGroupName;
  QComboBox* ComboPluvetName;
  // In the order of ReviseBoxes(): per element the factor, then the offset.
  std::array<UpDownBox*, kReviseBoxCount> Box{};

 private:
  QWidget* BuildBoxes();
  void FillStations(int groupNo);
  void ShowStation(int groupNo, int stationNo);
  void ShowNone();
  // Checks the boxes and stores them into the station shown; on a box that
  // does not pass, its message and its default text, and false.
  bool StoreShown();
  void ReturnToShown();

  SettingsSnapshot copy_;
  int shownGroup_ = 0;
  int shownStation_ = 0;
  bool stored_ = false;  // a switch stored values during this visit
};

}  // namespace orvane
