#pragma once
// The day files of the stations, as the protocol sequence uses them: where
// a station's records end, deleting a stored record, storing a new one.
// ReportFileDayFiles does this through the data-file class of the store;
// tests may stand in another.
#include <cstdint>
#include <string>
#include <vector>

#include "store/StoreTypes.h"

namespace orvane {

// The public variables a day-file object is set up with for one station.
struct StationFileSetup {
  int32_t GroupNo = 1;  // group number 1 to 8
  int32_t ID = 1;       // station number 1 to 16
  int16_t GTempSensor = 0;
  double Latitude = 0;
  double Longitude = 0;
  std::string Path;  // data folder with its closing separator
};

struct LastStoredRecord {
  double date = 0;       // local date-time of the newest stored record (or the fallback)
  double fileDType = 1;  // its DType
  bool stored = true;    // false: nothing stored lately, `date` is the fallback
};

// How a change of a day file ended. What went wrong is already in the
// group's log; `statusTexts` are those lines for the operator's status bar.
struct DayFileOutcome {
  bool done = true;   // the day file holds the change
  bool busy = false;  // another program holds the day file open: nothing written
  std::vector<std::string> statusTexts;
};

// How the records of one answer were stored: the first `stored` of them are
// in their day files; `outcome` tells why the rest are not.
struct RecordsOutcome {
  int stored = 0;
  DayFileOutcome outcome;
};

class StationDayFiles {
 public:
  virtual ~StationDayFiles() = default;
  virtual LastStoredRecord SearchLastDate(const StationFileSetup& station) = 0;
  // Removes the stored record of that local time stamp.
  virtual DayFileOutcome DelData(const StationFileSetup& station, double date) = 0;
  // Merges one record.
  virtual DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) = 0;
  // Merges the records of one answer, in order, stopping at the first that
  // cannot be stored. One by one here; a store may write each file once.
  virtual RecordsOutcome WriteRecords(const StationFileSetup& station, const std::vector<ObservationRecord>& records) {
    RecordsOutcome result;
    for (const ObservationRecord& record : records) {
      DayFileOutcome one = WriteData(station, record);
      result.outcome.statusTexts.insert(result.outcome.statusTexts.end(), one.statusTexts.begin(),
                                        one.statusTexts.end());
      result.outcome.busy = one.busy;
      result.outcome.done = one.done;
      if (!one.done) break;
      ++result.stored;
    }
    return result;
  }
};

}  // namespace orvane
