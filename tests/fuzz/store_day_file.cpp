// A day file as it may lie on disk (edited by hand, cut short, a flipped
// byte): its reader, and the merge and deletion of a record into it, which
// go on to the hourly record of the month file on a full hour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeClock.h"
#include "store/DataFileFormat.h"
#include "store/ReportFileA.h"

using namespace orvane;

namespace {
constexpr int64_t kNowUtc = 1153380000;  // 2006-07-20 16:20 JST
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::FakeClock clock(kNowUtc * 1000, -540);
  static const bool ready = [] {
    platform::SetCurrentClock(&clock);
    fuzz::SilenceMessageBoxes();
    TimeZoneBias = -540;
    return true;
  }();
  (void)ready;

  fuzz::FuzzInput in(data, size);
  const int hour = in.Pick(0, 24);
  const int minute = in.Pick(0, 5) * 10;
  const int dtype = in.Pick(0, 2) == 0 ? 1 : (in.Pick(0, 1) ? 3 : 6);
  const bool exist = in.Byte() & 1;
  const bool deleteFirst = in.Byte() & 1;
  const std::string_view bytes = in.Rest();

  (void)ParseDayFile(bytes);

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("D060720_0102.csv", bytes);
  Setting = SystemSetting{};
  Setting.DataFolder = fuzz::ScratchFolder() + "/";

  const double date = MakeLocalDate(2006, 7, 20, 0, 0, 0) + (hour * 60 + minute) / 1440.0;
  clsCore_ReportFileA file;
  file.GroupNo = 1;
  file.ID = 2;
  file.Path = fuzz::ScratchFolder() + "/";
  file.Latitude = 35.7;
  file.Longitude = 139.7;
  if (deleteFirst) file.DelData(date);
  file.WriteData(exist, date, 0.5, 21.3, 65.0, 1008.2, 225.0, 2.1, 5.4, 247.5, 0.35, 14.2, 24.0, 125, dtype);

  clsCore_ReportFileA reader;
  reader.GroupNo = 1;
  reader.ID = 2;
  reader.Path = file.Path;
  reader.ReadFile(fuzz::ScratchPath("D060720_0102.csv"));
  (void)reader.SearchLastDate();
  return 0;
}
