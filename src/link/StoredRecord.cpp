/*
 * Turns a decoded record into what a station's day file stores: the station's gain and offset for
 * each element, its file set-up from the settings, then correction, limits, an optional gust time
 * and the dew point, in that order.
 */
#include "link/StoredRecord.h"

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/DewPoint.h"
#include "link/Routes.h"

namespace orvane {

RecordCorrection StationCorrection(int32_t group, int32_t station) {
  const ReviseValues g = GetReviseGain(group, station);
  const ReviseValues o = GetReviseOffset(group, station);
  RecordCorrection c;
  for (const ElementDef& e : kElements) c[e.id] = {g[e.id], o[e.id]};
  return c;
}

StationFileSetup StationSetupFor(int32_t group, int32_t station) {
  StationFileSetup s;
  // Indexes become 1-based numbers: group 0 and station 4 give GroupNo 1 and ID 5.
  s.GroupNo = group + 1;
  s.ID = station + 1;
  s.GTempSensor = GetGTempSensor(group, station) != 0;  // the settings keep -1 for mounted
  s.Latitude = GetLatitude(group, station);
  s.Longitude = GetLongitude(group, station);
  s.Path = AddBackslash(Setting.DataFolder);
  return s;
}

ObservationRecord PrepareStoredRecord(DecodedRecord d, const RecordCorrection& correction, int intervalCode,
                                      bool noLimit, GustTimeRule gust) {
  // Limits act on the corrected values, and the dew point below uses the limited temperature and
  // humidity.
  ApplyCorrection(d, correction);
  ApplyLimits(d, intervalCode, noLimit);
  if (gust == GustTimeRule::kAfterLimits) CompleteGustTime(d);
  ObservationRecord record;
  record.date = UnixTimeToDate(d.Time);
  record.values = d;
  record.values.DPoint = CalcDewPoint(d.Temp, d.Humi);
  record.MaxWindTime = d.MaxWindTime;
  record.DType = static_cast<int16_t>(intervalCode);
  return record;
}

}  // namespace orvane
