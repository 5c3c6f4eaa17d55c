#include "server/ManualCollection.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Settings.h"
#include "platform/MessageBox.h"
#include "server/Collector.h"
#include "server/ManualReadTexts.h"

namespace orvane {

namespace {

constexpr const char* kErrorTitle = "エラー";

void Refuse(const std::string& text) { platform::ShowMessage(text, kErrorTitle, platform::MsgIcon::Exclamation); }

// Whole hours since the epoch of the local serial dates, so that two
// date-times on the same hour compare equal whatever their minutes.
int64_t WholeHours(double date) { return static_cast<int64_t>(std::floor(date * 24.0 + 1e-7)); }

}  // namespace

std::vector<std::string> CollectYearEntries(int currentYear) {
  std::vector<std::string> years;
  for (int y = 2003; y <= currentYear; ++y) years.push_back(std::to_string(y));
  return years;
}

int CollectMonthDays(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[month - 1];
}

std::vector<std::string> CollectDayEntries(int year, int month) {
  std::vector<std::string> days;
  for (int d = 1; d <= CollectMonthDays(year, month); ++d) days.push_back(FormatTwoDigits(d));
  return days;
}

std::vector<std::string> CollectTimeEntries() {
  std::vector<std::string> times;
  for (int h = 1; h <= 24; ++h) times.push_back(FormatTwoDigits(h) + ":00");
  return times;
}

bool BlockTimeTooLate(double blockEnd, double now) { return WholeHours(now) - WholeHours(blockEnd) < -1; }

ManualCollectChoice BacklogChoice(double now, int days) {
  ManualCollectChoice choice;
  choice.scope = CollectScope::kSystem;
  choice.range = CollectRange::kChosenHour;
  choice.hour = ChosenHour{std::floor(now) - days + 1.0 / 24.0, true};
  return choice;
}

std::string NoStationText(const std::string& groupText) { return groupText + "のプルベットを登録して下さい。"; }

std::string StationNotCollectedText(int32_t groupNo, int32_t pluvetNo) {
  return "グループID=" + std::to_string(groupNo) + " プルベットID=" + std::to_string(pluvetNo) +
         "のデータ収集が無効の状態です。\r\n「設定」－「接続設定」－「プルベット情報設定」メニューで確認してください。";
}

bool RunManualCollection(Collector& collector, const ManualCollectChoice& choice, const ManualCollectHooks& hooks,
                         double now) {
  const int32_t g = choice.groupIndex;
  const int32_t s = choice.stationIndex;
  if (choice.scope == CollectScope::kStation) {
    if (choice.pluvetText.empty() || g < 0 || g >= kGroupCount || s < 0 || s >= kPluvetCount) {
      Refuse(NoStationText(choice.groupText));
      return false;
    }
    if (Setting.Groups[g + 1].Pluvets[s + 1].Collect == 0) {
      Refuse(StationNotCollectedText(g + 1, s + 1));
      return false;
    }
  }
  if (choice.scope == CollectScope::kGroup && (g < 0 || g >= kGroupCount)) {
    // No group in use: nothing to ask, and no group -1 to ask it of.
    Refuse(NoStationText(choice.groupText));
    return false;
  }
  if (choice.scope != CollectScope::kSystem && hooks.follow)
    hooks.follow(g, choice.scope == CollectScope::kStation ? s : -1);

  std::optional<ChosenHour> hour;
  if (choice.range == CollectRange::kChosenHour) {
    if (!choice.hour || BlockTimeTooLate(choice.hour->end, now)) {
      Refuse(kBlockTimeTooLateText);
      return false;
    }
    hour = choice.hour;
  }

  // A request the collector would refuse drops no job: every group it
  // concerns is looked at first.
  const RequestResult check = choice.scope == CollectScope::kSystem ? collector.CheckReadAll() : collector.CheckRead(g);
  if (check == RequestResult::kRefused) {
    if (hooks.success) *hooks.success = false;
    if (hooks.result) *hooks.result = check;
    return false;
  }

  // From here until the request is made the schedule starts no read (the
  // dialog's request), and a manual read still at work that the request
  // replaces says so.
  if (hooks.marksManual) {
    collector.SetManualCollecting(true);
  } else {
    collector.FollowManualRequest();
  }
  RequestResult result = RequestResult::kIgnored;
  switch (choice.scope) {
    case CollectScope::kSystem:
      collector.RemoveJobAll();
      result = hour                                       ? collector.SelectReadAll(*hour)
               : choice.range == CollectRange::kNewestTen ? collector.LastDataReadAll()
                                                          : collector.ManualReadAll();
      break;
    case CollectScope::kGroup:
      collector.RemoveJob(g);
      result = hour                                       ? collector.SelectReadGroup(g, *hour)
               : choice.range == CollectRange::kNewestTen ? collector.LastDataReadGroup(g)
                                                          : collector.ManualReadGroup(g);
      break;
    case CollectScope::kStation:
      collector.RemoveJob(g);
      result = hour                                       ? collector.SelectRead(g, s, *hour)
               : choice.range == CollectRange::kNewestTen ? collector.LastDataRead(g, s)
                                                          : collector.ManualRead(g, s);
      break;
  }
  // The manual collection now follows the jobs the request queued: one that
  // queued none (refused, nothing due) pauses nothing.
  collector.ManualRequestMade();
  if (result == RequestResult::kRefused && hooks.success) *hooks.success = false;
  if (hooks.result) *hooks.result = result;
  if (result == RequestResult::kNothingDue && hooks.nothingDueBox)
    platform::ShowMessage(kNothingDueText, kNothingDueTitle, platform::MsgIcon::Information);
  return result != RequestResult::kRefused;
}

}  // namespace orvane
