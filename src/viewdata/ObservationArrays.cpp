/*
 * Defines the program-wide Raw and View observation arrays, the load status and the month-length
 * table, and gives two ways to change that state: ClearObservationArrays empties every array and
 * marks data present, and ShowBrokenFileMessage reports a damaged file and marks the load broken.
 * Loaders and extractions read and write these globals directly, so the order of calls decides
 * what each array holds.
 */
#include "viewdata/ObservationArrays.h"

#include "platform/MessageBox.h"

namespace orvane {

LoadState LoadStatus = kLoadDataPresent;
// Index 0 is a placeholder, so MonthDays[m] is the length of month m.
std::array<int16_t, 13> MonthDays = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TextSeries RawDate, RawTime, RawMaxWindTime;
Series RawRain, RawTemp, RawHumi, RawAtmo, RawWDir, RawWind, RawMaxWind, RawMaxWindDir;
Series RawSun, RawDPoint, RawGTemp, RawDType;
Series RawAvgTemp, RawMaxTemp, RawMinTemp;
Series RawSunshine, RawPossibleSun, RawNetRadiation, RawEvaporation;
TextSeries RawModeWindDirName, RawMaxWindDirName;

TextSeries ViewDate, ViewTime;
Series ViewRain, ViewTemp, ViewHumi, ViewAtmo, ViewWDir, ViewWind, ViewMaxWind;
Series ViewMaxWindDir, ViewSun, ViewDPoint, ViewGTemp;
Series ViewAvgTemp, ViewMaxTemp, ViewMinTemp;
Series ViewSunshine, ViewPossibleSun, ViewNetRadiation, ViewEvaporation;
TextSeries ViewModeWindDirName, ViewMaxWindDirName;

void ClearObservationArrays() {
  // A new text or numeric array must be added to one of these two lists, or it keeps its data
  // across a clear.
  for (TextSeries* t : {&RawDate, &RawTime, &RawMaxWindTime, &RawModeWindDirName, &RawMaxWindDirName, &ViewDate,
                        &ViewTime, &ViewModeWindDirName, &ViewMaxWindDirName}) {
    t->clear();
  }
  for (Series* s :
       {&RawRain,        &RawTemp,       &RawHumi,        &RawAtmo,      &RawWDir,         &RawWind,
        &RawMaxWind,     &RawMaxWindDir, &RawSun,         &RawDPoint,    &RawGTemp,        &RawDType,
        &RawAvgTemp,     &RawMaxTemp,    &RawMinTemp,     &RawSunshine,  &RawPossibleSun,  &RawNetRadiation,
        &RawEvaporation, &ViewRain,      &ViewTemp,       &ViewHumi,     &ViewAtmo,        &ViewWDir,
        &ViewWind,       &ViewMaxWind,   &ViewMaxWindDir, &ViewSun,      &ViewDPoint,      &ViewGTemp,
        &ViewAvgTemp,    &ViewMaxTemp,   &ViewMinTemp,    &ViewSunshine, &ViewPossibleSun, &ViewNetRadiation,
        &ViewEvaporation}) {
    s->clear();
  }
  LoadStatus = kLoadDataPresent;
}

void ShowBrokenFileMessage(const std::string& fileName) {
  platform::ShowMessage("データファイル(" + fileName + ")が壊れています。", "実行エラー",
                        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
  // The status is set only after ShowMessage returns, that is after the user has closed the box.
  LoadStatus = kLoadBrokenFile;
}

}  // namespace orvane
