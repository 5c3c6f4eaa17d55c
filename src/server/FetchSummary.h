#pragma once
// What a fetch of the stations' history left undone: for each station whose
// records stopped short of what was asked, from when and why. The history
// fetch (orvane-backlog) listens to the collector with it and prints it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/CollectorListener.h"
#include "store/DerivedRepair.h"

namespace orvane {

class FetchSummary final : public CollectorListener {
 public:
  void RecordStored(int32_t groupIndex, int32_t stationIndex, double date) override;
  void StationIncomplete(int32_t groupIndex, int32_t stationIndex, double from, IncompleteReason why) override;
  void StationUnanswered(int32_t groupIndex, int32_t stationIndex, IncompleteReason why) override;

  int Records() const { return records_; }
  bool Complete() const { return incomplete_.empty(); }
  // One line per incomplete station, in group and station order:
  // "group 1 station 2: not stored from 2026/12/11 10:20:00 (disk full)".
  std::vector<std::string> Lines() const;
  // One line per station that did not answer while its day files hold
  // every record it was asked for (and is not incomplete):
  // "group 1 station 2 (no answer)". Such a station lacks nothing.
  std::vector<std::string> UnansweredLines() const;

  // The lines parted by whether the next collection asks again for what
  // the station lacks (`asksAgain`: the collector's answer for the station
  // and its first record not stored). A fetch that went in behind a
  // station's newest stored record and stopped before its mark was on the
  // disk, or a station that stored nothing, is not asked again by itself:
  // `repeatDays` is the smallest --days that asks for all of those again,
  // from `now` at the observation interval (Setting.Interval), 1 to 366.
  struct Parted {
    std::vector<std::string> askedAgain;
    std::vector<std::string> toRepeat;
    int repeatDays = 0;
  };
  Parted Part(const std::function<bool(int32_t groupIndex, int32_t stationIndex, double from)>& asksAgain,
              double now) const;

 private:
  struct Gap {
    double from = 0;
    IncompleteReason why = IncompleteReason::kNoAnswer;
  };
  // (groupIndex, stationIndex) -> the earliest record not stored, with the
  // reason first given for the station.
  std::map<std::pair<int32_t, int32_t>, Gap> incomplete_;
  std::map<std::pair<int32_t, int32_t>, IncompleteReason> unanswered_;
  int records_ = 0;
};

// "no answer", "port lost", "busy file", "disk full", "write error",
// "collection stopped".
const char* ReasonText(IncompleteReason why);

// A year file the fetch could not write (the store's YearFilesInDoubt):
// "the year file Y2026_0101.csv could not be written (disk full); the next
// start rebuilds it" when its station's mark keeps its months for the next
// start, else with the --days that rebuilds them from `now` once the cause
// is gone.
std::string YearFileUnwrittenText(const YearFileInDoubt& year, double now);

}  // namespace orvane
