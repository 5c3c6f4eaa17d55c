#pragma once
// A manual collection as the two collection windows make it: the contents
// of their date and time lists, the block-time check, and the run that
// turns the user's choice into one request of the collector (or a message
// box that says why not).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/ChosenHour.h"
#include "server/RequestResult.h"

namespace orvane {

class Collector;

// The scope and the range choices (option positions, as CollectSet stores
// them in System and Range).
enum class CollectScope : int16_t { kSystem = 0, kGroup = 1, kStation = 2 };
enum class CollectRange : int16_t { kAfterNewest = 0, kChosenHour = 1, kNewestTen = 2 };

// "2003" up to `currentYear`.
std::vector<std::string> CollectYearEntries(int currentYear);
// The days of a month for the day list: February has 29 in every year
// divisible by 4.
int CollectMonthDays(int year, int month);
// "01" up to the last day of the month.
std::vector<std::string> CollectDayEntries(int year, int month);
// "01:00" to "24:00".
std::vector<std::string> CollectTimeEntries();

// A chosen hour may end at most at the end of the current hour: the hour
// boundaries from `blockEnd` to `now` (both local date-times) must not be
// fewer than -1.
bool BlockTimeTooLate(double blockEnd, double now);

// What the window hands over when its run button is pressed.
struct ManualCollectChoice {
  CollectScope scope = CollectScope::kStation;
  CollectRange range = CollectRange::kAfterNewest;
  std::string groupText;      // the group list's text ("" when empty)
  int32_t groupIndex = -1;    // 0..7, -1 when no group is chosen
  std::string pluvetText;     // the station list's text
  int32_t stationIndex = -1;  // 0..15, -1 when no station is chosen
  // The chosen hour of the date and time lists (range kChosenHour); nullopt
  // when the lists make no date.
  std::optional<ChosenHour> hour;
};

struct ManualCollectHooks {
  // The manual-collection dialog marks the collection as manual (the
  // schedule pauses until the last job the request queued has ended); the
  // collection window of the manual mode does not.
  bool marksManual = true;
  // A read that finds no record due at any station says so in a box
  // (kNothingDueText); orvane-backlog, without a screen, says it itself.
  bool nothingDueBox = true;
  // Automatic scrolling: the main window moves to the group (station -1)
  // or station about to be collected, before the range is looked at.
  std::function<void(int32_t groupIndex, int32_t stationIndex)> follow;
  // Cleared when the collector refuses the request (unset: nothing).
  bool* success = nullptr;
  // What the collector made of the request (unset: not told); left as it
  // was when the window's own tests refused the run.
  RequestResult* result = nullptr;
};

// Runs the choice: the window's own refusals (no station, a station not
// collected, a block time in the future, no group) as message boxes; then
// the collector's look at every group concerned, which refuses with its box
// before anything is dropped; else the jobs of the group (or of every
// group) dropped and the request made. Returns true when a request was made
// and not refused by the collector: the dialog then closes. A request that
// queued nothing (no record due yet, kNothingDue) leaves the schedule as it
// was.
bool RunManualCollection(Collector& collector, const ManualCollectChoice& choice, const ManualCollectHooks& hooks,
                         double now);

// Every station's records from 00:10 of the day `days` days before `now`
// (the hour ending at 01:00 of that day, up to now), as the dialog asks for
// them with システム全体, 時刻指定 and 最新まで: the demo's first start
// fetches its stations' history this way.
ManualCollectChoice BacklogChoice(double now, int days);

// The refusal texts of the windows.
std::string NoStationText(const std::string& groupText);
std::string StationNotCollectedText(int32_t groupNo, int32_t pluvetNo);
inline constexpr const char* kBlockTimeTooLateText = "現時刻より先の時刻は指定できません。";

}  // namespace orvane
