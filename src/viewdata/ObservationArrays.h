#pragma once
// The program-wide observation arrays. The Raw family holds the data file
// loaded last (a month file: MonthDays(m) x 24 hourly entries; a day file:
// 144 ten-minute entries; a year file: 366 daily entries); the View family
// holds what the current report shows. The loaders fill the Raw family, the
// period extractions copy or condense it into the View family (and empty
// the Raw arrays they copied), and tables, graphs, wind roses, comparisons
// and print pages read the View family. -999 ("-999" in text arrays) marks
// a missing value. Values keep the stored metric units.
#include <array>
#include <cstdint>
#include <string>

#include "viewdata/SeriesStats.h"

namespace orvane {

// Result of the last load or extraction.
enum LoadState : int16_t {
  kLoadDataPresent = 0,
  kLoadNoData = 1,
  kLoadShortData = 2,   // the file holds fewer rows than the period asked for
  kLoadBrokenFile = 3,  // the user acknowledged the broken-file message
};
extern LoadState LoadStatus;

// Days per month for the month loader, index 0..12; February always 29.
extern std::array<int16_t, 13> MonthDays;

// Raw family.
extern TextSeries RawDate, RawTime, RawMaxWindTime;
extern Series RawRain, RawTemp, RawHumi, RawAtmo, RawWDir, RawWind, RawMaxWind, RawMaxWindDir;
extern Series RawSun, RawDPoint, RawGTemp, RawDType;
extern Series RawAvgTemp, RawMaxTemp, RawMinTemp;
extern Series RawSunshine, RawPossibleSun, RawNetRadiation, RawEvaporation;
extern TextSeries RawModeWindDirName, RawMaxWindDirName;

// View family.
extern TextSeries ViewDate, ViewTime;
extern Series ViewRain, ViewTemp, ViewHumi, ViewAtmo, ViewWDir, ViewWind, ViewMaxWind;
extern Series ViewMaxWindDir, ViewSun, ViewDPoint, ViewGTemp;
extern Series ViewAvgTemp, ViewMaxTemp, ViewMinTemp;
extern Series ViewSunshine, ViewPossibleSun, ViewNetRadiation, ViewEvaporation;
extern TextSeries ViewModeWindDirName, ViewMaxWindDirName;

// Empties every Raw and View array and sets LoadStatus to 0.
void ClearObservationArrays();

// The "データファイル(…)が壊れています。" box (exclamation, OK, "実行エラー");
// LoadStatus becomes 3 once the user has closed it.
void ShowBrokenFileMessage(const std::string& fileName);

}  // namespace orvane
