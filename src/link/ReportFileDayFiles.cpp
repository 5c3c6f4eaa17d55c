#include "link/ReportFileDayFiles.h"

#include "store/ReportFileA.h"

namespace orvane {

namespace {

clsCore_ReportFileA MakeFile(const StationFileSetup& s) {
  clsCore_ReportFileA file;
  file.GroupNo = s.GroupNo;
  file.ID = s.ID;
  file.GTempSensor = s.GTempSensor != 0;
  file.Latitude = s.Latitude;
  file.Longitude = s.Longitude;
  file.Path = s.Path;
  return file;
}

}  // namespace

LastStoredRecord ReportFileDayFiles::SearchLastDate(const StationFileSetup& station) {
  clsCore_ReportFileA file = MakeFile(station);
  LastStoredRecord last;
  last.date = file.SearchLastDate();
  last.fileDType = file.FileDType;
  return last;
}

void ReportFileDayFiles::DelData(const StationFileSetup& station, double date) { MakeFile(station).DelData(date); }

bool ReportFileDayFiles::WriteData(const StationFileSetup& station, double date, const StoredRecordValues& v) {
  return MakeFile(station).WriteData(true, date, v.Rain, v.Temp, v.Humi, v.Atmo, v.WDir, v.Wind, v.MaxWind,
                                     v.MaxWindDir, v.Sun, v.DPoint, v.GTemp, v.MaxWindTime, v.DType);
}

}  // namespace orvane
