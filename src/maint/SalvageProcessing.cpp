/*
 * Merges the decoded records of one salvage request into the station's day files, in reply order.
 * The 1-based group and station numbers become 0-based indices for the station's correction and
 * file setup. Each record is prepared with them and written, and the store's status texts are
 * collected on the way.
 */
#include "maint/SalvageProcessing.h"

#include "link/StoredRecord.h"

namespace orvane {

SalvageOutcome ProcessSalvagedRecords(const std::vector<DecodedRecord>& records, const SalvageProcessing& how,
                                      StationDayFiles& files) {
  SalvageOutcome outcome;
  if (records.empty()) return outcome;
  const int32_t group = how.groupNo - 1;
  const int32_t station = how.stationNo - 1;
  const RecordCorrection correction = StationCorrection(group, station);
  const StationFileSetup setup = StationSetupFor(group, station);
  for (size_t k = 0; k < records.size(); ++k) {
    if (how.pumpEvents) how.pumpEvents();
    const ObservationRecord record =
        PrepareStoredRecord(records[k], correction, how.dtype, how.noLimit, GustTimeRule::kDoneAtDecoding);
    const double date = record.date;
    const DayFileOutcome written = files.WriteData(setup, record);
    outcome.statusTexts.insert(outcome.statusTexts.end(), written.statusTexts.begin(), written.statusTexts.end());
    if (!written.done) {
      outcome.failed = true;
      outcome.busy = written.busy;
      return outcome;
    }
    ++outcome.stored;
    // isLast is true only for the final record: three records give false, false, true.
    if (how.followRecord) how.followRecord(date, k + 1 == records.size());
  }
  return outcome;
}

}  // namespace orvane
