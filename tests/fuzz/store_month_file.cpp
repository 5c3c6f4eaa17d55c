// A month file as it may lie on disk: its two readers (the records of the
// merge, the hourly table of the year builder), the merge of an hourly
// record into it, and, after the month's last hour, the rebuild of that
// month of the year file from it. A month file that was not read whole
// is never rewritten without its original kept aside.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "store/DataFileFormat.h"
#include "store/ReportFileB.h"
#include "store/YearFileFormat.h"

using namespace orvane;

namespace {
constexpr int64_t kNowUtc = 1154358000;  // 2006-08-01 00:00 JST
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scene(kNowUtc);

  fuzz::FuzzInput in(data, size);
  // Half the time the record that closes the month, which rebuilds the year.
  const bool lastHour = in.Byte() & 1;
  const int day = lastHour ? 31 : in.Pick(1, 31);
  const int hour = lastHour ? 24 : in.Pick(1, 24);
  const bool exist = in.Byte() & 1;
  const bool withYearFile = in.Byte() & 1;
  const std::string_view bytes = in.Rest();

  const size_t unread = ReadMonthFileText(bytes).unreadLines;
  HourlyMonth hours = EmptyHourlyMonth();
  (void)ReadMonthHours(bytes, hours);

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("M0607_0102.csv", bytes);
  if (withYearFile) fuzz::WriteScratchFile("Y2006_0102.csv", bytes);  // the wrong kind of file
  Setting = SystemSetting{};
  Setting.DataFolder = fuzz::ScratchFolder() + "/";

  clsCore_ReportFileB file;
  file.GroupNo = 1;
  file.ID = 2;
  file.Path = fuzz::ScratchFolder() + "/";
  file.GTempSensor = true;
  file.Latitude = 35.7;
  file.Longitude = 139.7;
  const double date = MakeLocalDate(2006, 7, day) + hour / 24.0;
  file.WriteData(exist, date, fuzz::Reading());
  if (unread > 0 && !fuzz::KeptWhenRewritten("M0607_0102.csv", bytes)) __builtin_trap();
  if (withYearFile) {
    YearTable table;
    if (ReadYearLines(bytes, 2006, table).unreadLines > 0 && !fuzz::KeptWhenRewritten("Y2006_0102.csv", bytes))
      __builtin_trap();
  }
  return 0;
}
