/*
 * Mirrors CollectSet in a panel of scope, range and date controls. Each handler writes its
 * control's current state back into CollectSet. Load restores the controls from CollectSet and
 * calls the handlers itself, because signals are blocked while lists are filled and selected, and
 * the connected signals fire only on user action. Load must fill year and month before days,
 * because the day list is derived from them. Choice reads the widgets, not CollectSet, into the
 * ManualCollectChoice that RunManualCollection checks.
 */
#include "server/qt/ManualCollectPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <iterator>

#include "app/Helpers.h"
#include "app/ListPositions.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/qt/ElidedWidgets.h"

namespace orvane {

namespace {

// Q converts std::string via fromStdString, which reads the bytes as UTF-8; U does the same for
// literals.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString U(const char* s) { return QString::fromUtf8(s); }

// Signals are blocked while the list is rebuilt. Adding the first item to an empty box makes it
// current, so a filled list starts at entry 0.
void Fill(QComboBox* box, const std::vector<std::string>& entries) {
  const QSignalBlocker block(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Q(e));
}

// Selects the entry with exactly this text; false when there is none.
bool SelectText(QComboBox* box, const std::string& text) {
  const int i = box->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  const QSignalBlocker block(box);
  box->setCurrentIndex(i);
  return true;
}

void SelectIndex(QComboBox* box, int i) {
  const QSignalBlocker block(box);
  box->setCurrentIndex(i);
}

// Non-numeric or empty text gives 0. For example, an empty month list makes CollectMonthDays
// return 0, and the day list comes out empty.
int Number(const QString& text) {
  bool ok = false;
  const int v = text.toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

ManualCollectPanel::ManualCollectPanel(QWidget* parent) : QWidget(parent) {
  auto* scope = new QGroupBox(U("適用範囲の選択"), this);
  const char* scopes[] = {"システム全体", "グループ単位", "１台単位"};
  const char* ranges[] = {"前回の続き", "時刻指定", "最新10分間データ"};
  auto* scopeGroup = new QButtonGroup(this);
  auto* rangeGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    // Scope options sit in the scope group box. Range options are created on the panel and placed
    // in the range box below.
    Option1[i] = new QRadioButton(U(scopes[i]), scope);
    Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    // Button ids 0 to 2 are the CollectScope and CollectRange values stored in CollectSet.System
    // and CollectSet.Range.
    scopeGroup->addButton(Option1[i], i);
    Option2[i] = new QRadioButton(U(ranges[i]), this);
    Option2[i]->setObjectName(QString("Option2_%1").arg(i));
    rangeGroup->addButton(Option2[i], i);
    // clicked is emitted only by the user, not by setChecked, which is why Load calls the handlers
    // after checking a button.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  }
  // Names of any length: cut with "…" in the lists, whole in their tips.
  cboGroup = new platform::ElidedComboBox(scope);
  cboPluvet = new platform::ElidedComboBox(scope);
  cboYear = new QComboBox(this);
  cboMonth = new QComboBox(this);
  cboDay = new QComboBox(this);
  cboTime = new QComboBox(this);
  for (QComboBox* b : {cboGroup, cboPluvet}) b->setMinimumWidth(160);
  chkLast = new QCheckBox(this);
  lblLast = new QLabel(U("最新まで"), this);
  // The caption is a separate label, not the check box's own text, so Option2_Click disables it
  // along with the box.
  lblLast->setBuddy(chkLast);
  chkInfinity = new QCheckBox(U("リトライ回数 無限"), this);

  auto* scopeGrid = new QGridLayout(scope);
  for (int i = 0; i < 3; ++i) scopeGrid->addWidget(Option1[i], i, 0);
  scopeGrid->addWidget(new QLabel(U("グループ名"), scope), 0, 1);
  scopeGrid->addWidget(cboGroup, 0, 2);
  scopeGrid->addWidget(new QLabel(U("プルベット名"), scope), 1, 1);
  scopeGrid->addWidget(cboPluvet, 1, 2);
  scopeGrid->setColumnStretch(2, 1);

  auto* range = new QGroupBox(U("収集範囲の選択"), this);
  auto* rangeBox = new QVBoxLayout(range);
  auto* options = new QHBoxLayout();
  for (QRadioButton* o : Option2) options->addWidget(o);
  options->addStretch(1);
  rangeBox->addLayout(options);
  auto* dateRow = new QGridLayout();
  const char* captions[] = {"年", "月", "日", "ブロック時刻"};
  QComboBox* lists[] = {cboYear, cboMonth, cboDay, cboTime};
  for (int i = 0; i < 4; ++i) {
    dateRow->addWidget(new QLabel(U(captions[i]), range), 0, i);
    dateRow->addWidget(lists[i], 1, i);
  }
  auto* last = new QHBoxLayout();
  last->addWidget(chkLast);
  last->addWidget(lblLast);
  // The check box sits in column 4 beside the block-time list; stretching column 5 keeps the lists
  // at the left.
  dateRow->addLayout(last, 1, 4);
  dateRow->setColumnStretch(5, 1);
  rangeBox->addLayout(dateRow);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scope);
  column->addWidget(range);
  column->addWidget(chkInfinity);

  // Tab goes through the controls as they stand: the scope with its lists,
  // then the range with its date, then the retries.
  QWidget* order[] = {Option1[0], Option1[1], Option1[2], cboGroup, cboPluvet, Option2[0], Option2[1],
                      Option2[2], cboYear,    cboMonth,   cboDay,   cboTime,   chkLast,    chkInfinity};
  // Each pair chains one control to the next, so the order is exactly the array's order.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // activated fires only on a user choice, so Fill and Select calls never reach these handlers.
  connect(cboGroup, &QComboBox::activated, this, [this] { cboGroup_Click(); });
  connect(cboPluvet, &QComboBox::activated, this, [this] { cboPluvet_Click(); });
  connect(cboYear, &QComboBox::activated, this, [this] { cboYear_Click(); });
  connect(cboMonth, &QComboBox::activated, this, [this] { cboMonth_Click(); });
  connect(cboDay, &QComboBox::activated, this, [this] { cboDay_Click(); });
  connect(cboTime, &QComboBox::activated, this, [this] { cboTime_Click(); });
  connect(chkLast, &QCheckBox::clicked, this, [this] { chkLast_Click(); });
  connect(chkInfinity, &QCheckBox::clicked, this, [this] { chkInfinity_Click(); });
}

void ManualCollectPanel::Load(double now) {
  const CivilDateTime t = SplitLocalDate(now);
  // 1. Groups in use; the stored group, else the first.
  std::vector<std::string> groups;
  for (int g = 1; g <= kGroupCount; ++g)
    if (Setting.Groups[g].Enable) groups.push_back(Setting.Groups[g].Name);
  Fill(cboGroup, groups);
  // With no group, cboGroup_Click is not called, so CollectSet.Group and CollectSet.Pluvet keep
  // their stored texts.
  if (groups.empty()) Fill(cboPluvet, {});
  if (!groups.empty()) {
    // The stored group is matched by exact name. A name no longer in the list, or none stored,
    // selects the first group.
    if (CollectSet.Group.empty() || !SelectText(cboGroup, CollectSet.Group)) SelectIndex(cboGroup, 0);
    // This fills the station list for the selected group and stores the group's name.
    cboGroup_Click();
  }
  // 2-3. Year and month: the stored ones, else the current ones.
  Fill(cboYear, CollectYearEntries(t.Year));
  // A stored year outside the list, such as one before 2003, falls back to the current year.
  if (CollectSet.Year.empty() || !SelectText(cboYear, CollectSet.Year)) SelectText(cboYear, std::to_string(t.Year));
  // The month list may not be filled yet at this point. Any day list this touches is rebuilt at
  // step 4.
  cboYear_Click();
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(FormatTwoDigits(m));
  Fill(cboMonth, months);
  // Months are listed from "01", so month 3 is index 2, "03".
  if (CollectSet.Month.empty() || !SelectText(cboMonth, CollectSet.Month)) SelectIndex(cboMonth, t.Month - 1);
  cboMonth_Click();
  // 4. Days of that month: the stored day, else today's (the first when
  // the month lacks it).
  FillDays();
  // A stored "31" with month "04" is not among the 30 entries, so index 0, "01", is selected.
  const std::string day = CollectSet.Day.empty() ? FormatTwoDigits(t.Day) : CollectSet.Day;
  if (!SelectText(cboDay, day)) SelectIndex(cboDay, 0);
  cboDay_Click();
  // 5. Block time: the stored one, else the end of the current hour.
  Fill(cboTime, CollectTimeEntries());
  // Entries start at "01:00", so the current hour 10 selects index 10, "11:00", the end of the
  // 10:00 to 11:00 block. Hour 23 selects "24:00".
  if (CollectSet.Time.empty() || !SelectText(cboTime, CollectSet.Time)) SelectIndex(cboTime, t.Hour);
  cboTime_Click();
  // 6. Check boxes.
  chkLast->setChecked(CollectSet.Last != 0);
  chkLast_Click();
  chkInfinity->setChecked(CollectSet.Infinity != 0);
  chkInfinity_Click();
  // 7. Scope and range (a stored value outside the options takes the
  // default one).
  const int scope = CollectSet.System >= 0 && CollectSet.System <= 2 ? CollectSet.System : 2;
  const int range = CollectSet.Range >= 0 && CollectSet.Range <= 2 ? CollectSet.Range : 0;
  // The button groups are exclusive, so checking one unchecks the others before the handler reads
  // them.
  Option1[scope]->setChecked(true);
  Option1_Click(scope);
  Option2[range]->setChecked(true);
  Option2_Click(range);
}

// The argument is ignored. The scope is read from whichever button is checked, and 2 (station) is
// used when none is.
void ManualCollectPanel::Option1_Click(int) {
  int scope = 2;
  for (int i = 0; i < 3; ++i)
    if (Option1[i]->isChecked()) {
      scope = i;
      break;
    }
  // The group list is used for group and station scope; the station list only for station scope.
  cboGroup->setEnabled(scope >= 1);
  cboPluvet->setEnabled(scope == 2);
  CollectSet.System = static_cast<int16_t>(scope);
}

void ManualCollectPanel::Option2_Click(int) {
  int range = 0;
  for (int i = 0; i < 3; ++i)
    if (Option2[i]->isChecked()) {
      range = i;
      break;
    }
  // The date lists, the 最新まで box and its caption take input only for the chosen-hour range (1).
  for (QWidget* w : std::initializer_list<QWidget*>{cboYear, cboMonth, cboDay, cboTime, chkLast, lblLast})
    w->setEnabled(range == 1);
  CollectSet.Range = static_cast<int16_t>(range);
}

void ManualCollectPanel::cboGroup_Click() {
  // The list position is one-based, so an empty list (index -1) passes 0. The groupNo >= 1 guard
  // then leaves the station list empty.
  const int groupNo = GroupNoFromListIndex(cboGroup->currentIndex() + 1);
  CollectSet.Group = cboGroup->currentText().toStdString();
  std::vector<std::string> stations;
  if (groupNo >= 1)
    for (int s = 1; s <= kPluvetCount; ++s)
      if (Setting.Groups[groupNo].Pluvets[s].Enable) stations.push_back(Setting.Groups[groupNo].Pluvets[s].Name);
  Fill(cboPluvet, stations);
  if (stations.empty()) return;
  // The stored station is matched by name within the new group; if it is absent, the first station
  // is selected.
  if (CollectSet.Pluvet.empty() || !SelectText(cboPluvet, CollectSet.Pluvet)) SelectIndex(cboPluvet, 0);
  cboPluvet_Click();
}

void ManualCollectPanel::cboPluvet_Click() { CollectSet.Pluvet = cboPluvet->currentText().toStdString(); }

int ManualCollectPanel::SelectedYear() const { return Number(cboYear->currentText()); }
int ManualCollectPanel::SelectedMonth() const { return Number(cboMonth->currentText()); }

void ManualCollectPanel::FillDays() { Fill(cboDay, CollectDayEntries(SelectedYear(), SelectedMonth())); }

void ManualCollectPanel::SelectStoredDay() {
  // With no days or no stored day, whatever entry Fill left current stays selected.
  if (cboDay->count() == 0 || CollectSet.Day.empty()) return;
  // A day the month lacks becomes the first.
  if (!SelectText(cboDay, CollectSet.Day)) SelectIndex(cboDay, 0);
  cboDay_Click();
}

void ManualCollectPanel::cboYear_Click() {
  CollectSet.Year = cboYear->currentText().toStdString();
  // The year changes the day list only for February, through the divisible-by-4 rule in
  // CollectMonthDays. Other months keep their list.
  if (cboMonth->currentText() == "02") FillDays();
  // The stored day is reselected even when the list was not rebuilt, and cboDay_Click stores the
  // result.
  SelectStoredDay();
}

void ManualCollectPanel::cboMonth_Click() {
  CollectSet.Month = cboMonth->currentText().toStdString();
  // Every month change rebuilds the days; for example, "02" in 2024 gives 29 entries.
  FillDays();
  SelectStoredDay();
}

void ManualCollectPanel::cboDay_Click() { CollectSet.Day = cboDay->currentText().toStdString(); }
void ManualCollectPanel::cboTime_Click() { CollectSet.Time = cboTime->currentText().toStdString(); }
void ManualCollectPanel::chkLast_Click() { CollectSet.Last = chkLast->isChecked() ? -1 : 0; }
void ManualCollectPanel::chkInfinity_Click() { CollectSet.Infinity = chkInfinity->isChecked() ? -1 : 0; }

ManualCollectChoice ManualCollectPanel::Choice() const {
  ManualCollectChoice c;
  // The scope starts from CollectSet.System and is then overridden by the checked button. The
  // range stays kAfterNewest when no range button is checked.
  c.scope = static_cast<CollectScope>(CollectSet.System >= 0 && CollectSet.System <= 2 ? CollectSet.System : 2);
  for (int i = 0; i < 3; ++i) {
    if (Option1[i]->isChecked()) c.scope = static_cast<CollectScope>(i);
    if (Option2[i]->isChecked()) c.range = static_cast<CollectRange>(i);
  }
  c.groupText = cboGroup->currentText().toStdString();
  const int groupNo = GroupNoFromListIndex(cboGroup->currentIndex() + 1);
  // No group gives groupIndex -1 or less, which RunManualCollection refuses for group and station
  // scope.
  c.groupIndex = groupNo - 1;
  c.pluvetText = cboPluvet->currentText().toStdString();
  // With no group, pluvetNo is 0, so stationIndex is -1, which RunManualCollection refuses for
  // station scope.
  const int pluvetNo = groupNo >= 1 ? PluvetNoFromListIndex(groupNo, cboPluvet->currentIndex() + 1) : 0;
  c.stationIndex = pluvetNo - 1;
  // If the list texts make no date, hour stays nullopt, which RunManualCollection refuses for the
  // chosen-hour range. The 最新まで flag is read from the check box, not from CollectSet.
  if (const auto end = ChosenHourEnd(cboYear->currentText().toStdString(), cboMonth->currentText().toStdString(),
                                     cboDay->currentText().toStdString(), cboTime->currentText().toStdString()))
    c.hour = ChosenHour{*end, chkLast->isChecked()};
  return c;
}

}  // namespace orvane
