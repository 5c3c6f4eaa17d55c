#pragma once
// Which stored records the wired collection asks a station for: a start in
// station seconds, a record count and the record type, worked out from the
// chosen range, the observation interval and the clock, and the salvage
// requests of at most six records each.
//
// Station seconds are the link's: seconds since 1970-01-01 00:00 UTC,
// converted to and from local time with the program's time-zone bias, so
// salvaged records land where radio-collected ones do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/StationDayFiles.h"

namespace orvane {

enum class SalvageRange {
  Continue = 0,     // "前回の続き": from the newest stored record
  ChosenBlock = 1,  // "時刻指定": the hour ending at a chosen block time
  Latest = 2,       // "最新10分間データ": the newest 10-minute record
};

struct SalvagePlanInput {
  SalvageRange range = SalvageRange::Continue;
  // Setting.Interval.Code(): 0, 1 or 2. Any other code fetches nothing,
  // except for the newest ten minutes, which are 10-minute records anyway.
  int32_t intervalCode = 0;
  double now = 0;  // local date-time
  // Continue: the newest stored record among the station's day files of
  // today and the 60 days before (SearchLastDate); without one the cable
  // asks from the first slot after now minus 6 hours.
  LastStoredRecord lastStored;
  // ChosenBlock: the date and the block's end hour 1 to 24 (24:00 is 00:00
  // of the next day); toNewest is "最新まで".
  int year = 0, month = 0, day = 0, blockHour = 0;
  bool toNewest = false;
};

struct SalvageRequest {
  int64_t start = 0;         // station seconds of the first record
  int count = 0;             // 1 to 6
  std::string timeText;      // start in upper-case hexadecimal, no leading zeros
  std::string countText;     // four decimal digits: "0006"
  std::string intervalText;  // "1", "3" or "6"
};

struct SalvagePlan {
  enum class Verdict {
    Ok,
    FutureBlock,   // the block ends after the next full hour: refused
    InvalidBlock,  // no such date or hour
  };
  Verdict verdict = Verdict::Ok;
  int64_t start = 0;  // station seconds
  int count = 0;      // 0: nothing to fetch
  int dtype = 1;      // 1, 3 or 6
  std::vector<SalvageRequest> requests;
};

inline constexpr const char* kFutureBlockMessage = "現時刻より先の時刻は指定できません。";

SalvagePlan PlanSalvage(const SalvagePlanInput& input);

// The progress text after `done` of `total` records ("データ収集中..." and
// the count below it) and the bar's value.
inline constexpr const char* kSalvageProgressHeading = "データ収集中...";
std::string SalvageProgressText(int done, int total);
int SalvageProgressValue(int done, int total);

}  // namespace orvane
