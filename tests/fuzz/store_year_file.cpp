// A year file as it may lie on disk: its reader, and the rebuild of one
// month of it from a sound month file, which carries the other months over
// as they stand. A year file that was not read whole is never rewritten
// without its original kept aside.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "store/AnnualReport.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"
#include "store/YearFileFormat.h"

using namespace orvane;

namespace {

// A month file of July 2006 with a few hours of the 1st and the 31st.
std::string SoundMonthFile() {
  std::string text = HeaderLine(DataFileKind::Month);
  for (int day : {1, 31}) {
    for (int hour = 1; hour <= 24; hour += 5) {
      HourRecord r;
      r.Exist = hour != 11;
      r.Time = DateToParts(MakeLocalDate(2006, 7, day) + hour / 24.0);
      r.Rain = 0.5;
      r.Temp = 20 + hour * 0.3;
      r.Humi = 60;
      r.Atmo = 1008.5;
      r.WDir = 225;
      r.Wind = 2.5;
      r.MaxWind = 6.1;
      r.MaxWindDir = 247.5;
      r.Sun = 0.4;
      r.DPoint = 12.5;
      r.GTemp = 25;
      text += FormatMonthLine(r);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string month = SoundMonthFile();
  fuzz::Scene(1153380000);  // 2006-07-20 16:20 JST
  fuzz::FuzzInput in(data, size);
  const int builtMonth = in.Pick(0, 13);  // 0 and 13 are refused
  const std::string_view bytes = in.Rest();

  YearTable table;
  const size_t unread = ReadYearLines(bytes, 2006, table).unreadLines;

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("Y2006_0102.csv", bytes);
  if (builtMonth >= 1 && builtMonth <= 12) {
    std::string name = "M06" + std::string(builtMonth < 10 ? "0" : "") + std::to_string(builtMonth) + "_0102.csv";
    fuzz::WriteScratchFile(name, month);
  }
  (void)MakeAnnualReport(fuzz::ScratchFolder() + "/", 2006, builtMonth, 1, 2, 35.7, 139.7);
  if (unread > 0 && !fuzz::KeptWhenRewritten("Y2006_0102.csv", bytes)) __builtin_trap();
  return 0;
}
