#pragma once
// The choices of the two collection windows (the manual-collection dialog
// and the collection window of the manual mode): scope, group and station,
// range, date and block time, "最新まで" and "リトライ回数 無限". Every
// choice is written at once into CollectSet, so the next opening shows the
// last ones; opening fills the lists from the groups and stations in use and
// from CollectSet. The buttons belong to the window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "server/ManualCollection.h"

namespace orvane {

class ManualCollectPanel final : public QWidget {
 public:
  explicit ManualCollectPanel(QWidget* parent = nullptr);

  std::array<QRadioButton*, 3> Option1{};  // システム全体, グループ単位, １台単位
  std::array<QRadioButton*, 3> Option2{};  // 前回の続き, 時刻指定, 最新10分間データ
  QComboBox* cboGroup;
  QComboBox* cboPluvet;
  QComboBox* cboYear;
  QComboBox* cboMonth;
  QComboBox* cboDay;
  QComboBox* cboTime;
  QCheckBox* chkLast;
  QLabel* lblLast;
  QCheckBox* chkInfinity;

  // Fills the lists and sets every choice from the settings, as the
  // window's opening does; `now` gives the default date and hour.
  void Load(double now);
  // The choice as the run hands it over.
  ManualCollectChoice Choice() const;

  // Handlers (the Qt signals call them; a choice made in code calls them
  // where the user's choice would).
  void Option1_Click(int index);
  void Option2_Click(int index);
  void cboGroup_Click();
  void cboPluvet_Click();
  void cboYear_Click();
  void cboMonth_Click();
  void cboDay_Click();
  void cboTime_Click();
  void chkLast_Click();
  void chkInfinity_Click();

 private:
  void FillDays();
  void SelectStoredDay();
  int SelectedYear() const;
  int SelectedMonth() const;
};

}  // namespace orvane
