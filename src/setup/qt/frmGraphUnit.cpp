/*
 * The graph unit page shows one radio frame per quantity, both as a settings dialog and inside the
 * environment wizard. The options start from UnitOptionsOf(GraphUnit), and Options reads back, for
 * each frame, the index of the checked button. OK stores them into GraphUnit and saves; if the
 * save fails, GraphUnit is put back. In the wizard, OK goes on to LoadSensor and Prev goes back to
 * Revise.
 */
#include "setup/qt/frmGraphUnit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "setup/SetupMessages.h"

namespace orvane {

namespace {

// A frame of options; `order` lists the option indexes top to bottom.
QGroupBox* OptionFrame(QWidget* parent, const char* caption, const std::vector<const char*>& captions,
                       const std::vector<int>& order, std::vector<QRadioButton*>& options) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  auto* layout = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(frame);
  // Options are indexed by caption position, and each button's id in the group is that same index.
  options.assign(captions.size(), nullptr);
  for (size_t i = 0; i < captions.size(); ++i) {
    options[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
    group->addButton(options[i], static_cast<int>(i));
  }
  // `order` changes only the stacking. Wind direction shows 16方位(NSEW), 16方位(東西南北) and then 度, yet
  // 度 is still index 1.
  for (int index : order) layout->addWidget(options[static_cast<size_t>(index)]);
  layout->addStretch(1);
  return frame;
}

int Checked(const std::vector<QRadioButton*>& options) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return static_cast<int>(i);
  // When no option is checked, the first one is reported.
  return 0;
}

}  // namespace

frmGraphUnit::frmGraphUnit(SetupWindows& windows)
    : EnvironmentPage(windows, {"グラフ表示単位設定", "環境設定ウィザード - グラフ表示単位設定", "次へ(&N)", 37}) {
  setObjectName("frmGraphUnit");
  auto* grid = new QGridLayout;
  grid->addWidget(OptionFrame(this, "温度", {"摂氏(℃)", "華氏(ﾟF)"}, {0, 1}, OptionTemperature), 0, 0);
  grid->addWidget(OptionFrame(this, "降水量", {"ミリ(㎜)", "インチ(inch)"}, {0, 1}, OptionPrecipitation), 0, 1);
  grid->addWidget(OptionFrame(this, "日射量", {"積算値(MJ/㎡)", "瞬時値(kW/㎡)"}, {0, 1}, OptionSun), 1, 0);
  grid->addWidget(
      OptionFrame(this, "風向", {"16方位(NSEW)", "度(°)", "16方位(東西南北)"}, {0, 2, 1}, OptionWindDirection), 1, 1);
  grid->addWidget(
      OptionFrame(this, "気圧",
                  {"ヘクトパスカル(hPa)", "ミリバール(mb)", "水銀柱ミリメートル(㎜Hg)", "水銀柱インチ(inHg)"},
                  {0, 1, 2, 3}, OptionAtmospheric),
      2, 0);
  grid->addWidget(OptionFrame(this, "風速", {"秒速(m/s)", "時速(km/h)", "マイル時速(mph)", "ノット(Knot)"},
                              {0, 1, 2, 3}, OptionWindSpeed),
                  2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(ButtonRow());

  const UnitOptions shown = UnitOptionsOf(GraphUnit);
  // The indexes from UnitOptionsOf are used directly as vector positions, so each must be below
  // its frame's option count.
  OptionTemperature[shown.temperature]->setChecked(true);
  OptionPrecipitation[shown.precipitation]->setChecked(true);
  OptionSun[shown.sun]->setChecked(true);
  OptionWindDirection[shown.windDirection]->setChecked(true);
  OptionAtmospheric[shown.atmospheric]->setChecked(true);
  OptionWindSpeed[shown.windSpeed]->setChecked(true);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
}

UnitOptions frmGraphUnit::Options() const {
  UnitOptions o;
  o.temperature = Checked(OptionTemperature);
  o.precipitation = Checked(OptionPrecipitation);
  o.sun = Checked(OptionSun);
  o.windDirection = Checked(OptionWindDirection);
  o.atmospheric = Checked(OptionAtmospheric);
  o.windSpeed = Checked(OptionWindSpeed);
  return o;
}

void frmGraphUnit::cmdOK_Click() {
  // The previous units are kept so that a failed save can put them back.
  const auto before = GraphUnit;
  StoreUnitOptions(Options(), GraphUnit);
  if (!SaveSettingsOrSay()) {
    GraphUnit = before;
    return;
  }
  // The view is refreshed only when the main window is loaded and the host provides the callback.
  if (MainWindowLoaded() && Windows().Host().refreshView) Windows().Host().refreshView();
  // The next wizard page is shown before this page unloads.
  if (InWizard()) Windows().ShowPage(WizardPage::LoadSensor);
  Unload();
}

void frmGraphUnit::cmdPrev_Click() { GoBack(WizardPage::Revise); }

}  // namespace orvane
