#include "viewdata/ReportColumns.h"

#include "app/Settings.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/TableModel.h"
#include "viewdata/Units.h"
#include "viewdata/WindDirection.h"

namespace orvane {

std::string FormatRule::Resolve() const {
  if (alternate && unitKind >= 0 && unitKind < kGraphUnitCount &&
      GraphUnit[static_cast<size_t>(unitKind)] == unitChoice) {
    return alternate;
  }
  return normal;
}

Series SeriesSource::Read() const {
  if (names) {
    Series degrees;
    NamesToDegreesArray(*names, degrees);
    return degrees;
  }
  return values ? *values : Series();
}

namespace {

constexpr int16_t kInch = 1;
constexpr int16_t kInHg = 3;

const FormatRule kOneDecimal{"##0.0"};
const FormatRule kTwoDecimals{"##0.00"};
const FormatRule kWideOneDecimal{"###0.0"};
const FormatRule kWideTwoDecimals{"###0.00"};
const FormatRule kRain{"##0.0", "##0.00", kKindRainfall, kInch};
const FormatRule kWideRain{"###0.0", "###0.00", kKindRainfall, kInch};
const FormatRule kPressure{"###0.0", "###0.00", kKindPressure, kInHg};

SeriesSource Of(const Series& s) { return {&s, nullptr}; }
SeriesSource DegreesOf(const TextSeries& names) { return {nullptr, &names}; }

constexpr SensorNeed kWind = SensorNeed::Wind;
constexpr SensorNeed kGround = SensorNeed::GroundTemp;

// Header rows and the label column in blue; the rest as each report says.
std::vector<ColourBand> FrameBands(int lastLabelRow) {
  return {{0, 1, 0, kLastColumn, kHeaderBlue}, {2, lastLabelRow, 0, 0, kHeaderBlue}};
}

ColourBand YellowRow(int row) { return {row, row, 0, kLastColumn, kSummaryYellow}; }

// Narrowed captions of the monthly and yearly tables, by grid column.
const std::vector<int> kNarrowCaptions = {0, 0, 4, 4, 4, 0, 4, 0, 0, 4, 4, 4, 3, 4, 4, 4, 3, 4};

}  // namespace

const ReportLayout& DetailReportLayout() {
  static const ReportLayout layout = [] {
    ReportLayout l;
    l.columns = {
        {"降水量", Of(RawRain), {}, nullptr, kKindRainfall, kRain, 0},
        {"気温", Of(RawTemp), {}, nullptr, kKindTemperature, kOneDecimal, 0},
        {"湿度", Of(RawHumi), {}, nullptr, kKindHumidity, kOneDecimal, 0},
        {"露点温度", Of(RawDPoint), {}, nullptr, kKindTemperature, kOneDecimal, 0},
        {"気圧", Of(RawAtmo), {}, nullptr, kKindPressure, kPressure, 0},
        {"日射量", Of(RawSun), {}, nullptr, kKindSolar, kTwoDecimals, 0},
        {"平均風速", Of(RawWind), {}, nullptr, kKindWindSpeed, kOneDecimal, 0, kWind},
        {"風向", Of(RawWDir), {}, nullptr, kKindWindDirDegrees, kOneDecimal, 0, kWind},
        {"最大風速", Of(RawMaxWind), {}, nullptr, kKindWindSpeed, kOneDecimal, 0, kWind},
        {"最大時風向", Of(RawMaxWindDir), {}, nullptr, kKindWindDirDegrees, kOneDecimal, 0, kWind},
        {"最大風速起時", {}, {}, &RawMaxWindTime, 0, {""}, 0, kWind},
        {"地中温度", Of(RawGTemp), {}, nullptr, kKindTemperature, kOneDecimal, 0, kGround},
    };
    l.dataRows = 144;
    l.rowMaker = RowMakerKind::Detail;
    l.gridRows = 146;
    l.fixedRows = 1;
    l.bands = FrameBands(145);
    l.intervalTints = true;
    l.columnWidthTwips = 1200;
    return l;
  }();
  return layout;
}

const ReportLayout& DayReportLayout() {
  static const ReportLayout layout = [] {
    ReportLayout l;
    l.columns = {
        {"降水量", Of(ViewRain), {}, nullptr, kKindRainfall, kRain, 0},
        {"気温", Of(ViewTemp), {}, nullptr, kKindTemperature, kOneDecimal, 0},
        {"湿度", Of(ViewHumi), {}, nullptr, kKindHumidity, kOneDecimal, 0},
        {"露点温度", Of(ViewDPoint), {}, nullptr, kKindTemperature, kOneDecimal, 0},
        {"気圧", Of(ViewAtmo), {}, nullptr, kKindPressure, kPressure, 0},
        {"日射量", Of(ViewSun), {}, nullptr, kKindSolar, kTwoDecimals, 0},
        {"平均風速", Of(ViewWind), {}, nullptr, kKindWindSpeed, kOneDecimal, 0, kWind},
        {"風向", Of(ViewWDir), {}, nullptr, kKindWindDirName, kOneDecimal, 0, kWind},
        {"最大風速", Of(ViewMaxWind), {}, nullptr, kKindWindSpeed, kOneDecimal, 0, kWind},
        {"最大時風向", Of(ViewMaxWindDir), {}, nullptr, kKindWindDirName, kOneDecimal, 0, kWind},
        {"地中温度", Of(ViewGTemp), {}, nullptr, kKindTemperature, kOneDecimal, 0, kGround},
    };
    l.dataRows = 24;
    l.rowMaker = RowMakerKind::Day;
    l.gridRows = 31;
    l.fixedRows = 1;
    l.bands = FrameBands(25);
    for (int row : {7, 13, 19, 25}) l.bands.push_back(YellowRow(row));
    l.bands.push_back({27, 30, 0, kLastColumn, kSummaryYellow});
    l.columnWidthTwips = 1200;
    return l;
  }();
  return layout;
}

const ReportLayout& MonthReportLayout() {
  static const ReportLayout layout = [] {
    ReportLayout l;
    l.columns = {
        {"降水量", Of(ViewRain), {}, nullptr, kKindRainfall, kRain, kSummaryTotal},
        {"平均気温", Of(ViewAvgTemp), {}, nullptr, kKindTemperature, kOneDecimal, kSummaryMean},
        {"最高気温", Of(ViewMaxTemp), {}, nullptr, kKindTemperature, kOneDecimal, kSummaryMax},
        {"最低気温", Of(ViewMinTemp), {}, nullptr, kKindTemperature, kOneDecimal, kSummaryMin},
        {"湿度", Of(ViewHumi), {}, nullptr, kKindHumidity, kOneDecimal, kSummaryMean},
        {"露点温度", Of(ViewDPoint), {}, nullptr, kKindTemperature, kOneDecimal, kSummaryMean},
        {"気圧", Of(ViewAtmo), {}, nullptr, kKindPressure, kPressure, kSummaryMean},
        {"日射量", Of(ViewSun), {}, nullptr, kKindSolar, kTwoDecimals, kSummaryTotal},
        {"日照時間", Of(ViewSunshine), {}, nullptr, kKindHours, kOneDecimal, kSummaryTotal},
        {"可照時間", Of(ViewPossibleSun), {}, nullptr, kKindHours, kOneDecimal, kSummaryTotal},
        {"純放射量", Of(ViewNetRadiation), {}, nullptr, kKindNetRadiation, kTwoDecimals, kSummaryTotal},
        {"水面蒸発量", Of(ViewEvaporation), {}, nullptr, kKindRainfall, kOneDecimal, kSummaryTotal},
        {"平均風速", Of(ViewWind), {}, nullptr, kKindWindSpeed, kOneDecimal, kSummaryMean, kWind},
        {"最多風向", DegreesOf(ViewModeWindDirName), {}, nullptr, kKindWindDirName, kOneDecimal,
         kSummaryModeDirection, kWind},
        {"最大風速", Of(ViewMaxWind), {}, nullptr, kKindWindSpeed, kOneDecimal, kSummaryMax, kWind},
        {"最大時風向", DegreesOf(ViewMaxWindDirName), {}, nullptr, kKindWindDirName, kOneDecimal,
         kSummaryAtNeighbourExtreme, kWind},
        {"地中温度", Of(ViewGTemp), {}, nullptr, kKindTemperature, kOneDecimal, kSummaryMean, kGround},
    };
    l.dataRows = 31;
    l.rowMaker = RowMakerKind::Month;
    l.gridRows = 45;
    l.fixedRows = 2;
    l.bands = FrameBands(38);
    for (int row : {7, 13, 19, 25, 31, 38}) l.bands.push_back(YellowRow(row));
    l.bands.push_back({40, 44, 0, kLastColumn, kSummaryYellow});
    l.bands.push_back({39, 39, 0, 0, kPlainWhite});
    l.headerFontWidths = kNarrowCaptions;
    return l;
  }();
  return layout;
}

const ReportLayout& YearReportLayout() {
  static const ReportLayout layout = [] {
    ReportLayout l;
    l.columns = {
        {"降水量", Of(ViewRain), Of(RawRain), nullptr, kKindRainfall, kWideRain, kSummaryTotal},
        {"平均気温", Of(ViewAvgTemp), Of(RawAvgTemp), nullptr, kKindTemperature, kOneDecimal,
         kSummaryMean},
        {"最高気温", Of(ViewMaxTemp), Of(RawMaxTemp), nullptr, kKindTemperature, kOneDecimal,
         kSummaryMax},
        {"最低気温", Of(ViewMinTemp), Of(RawMinTemp), nullptr, kKindTemperature, kOneDecimal,
         kSummaryMin},
        {"湿度", Of(ViewHumi), Of(RawHumi), nullptr, kKindHumidity, kOneDecimal, kSummaryMean},
        {"露点温度", Of(ViewDPoint), Of(RawDPoint), nullptr, kKindTemperature, kOneDecimal,
         kSummaryMean},
        {"気圧", Of(ViewAtmo), Of(RawAtmo), nullptr, kKindPressure, kPressure, kSummaryMean},
        {"日射量", Of(ViewSun), Of(RawSun), nullptr, kKindSolar, kTwoDecimals, kSummaryTotal},
        {"日照時間", Of(ViewSunshine), Of(RawSunshine), nullptr, kKindHours, kWideOneDecimal,
         kSummaryTotal},
        {"可照時間", Of(ViewPossibleSun), Of(RawPossibleSun), nullptr, kKindHours, kWideOneDecimal,
         kSummaryTotal},
        {"純放射量", Of(ViewNetRadiation), Of(RawNetRadiation), nullptr, kKindNetRadiation,
         kWideTwoDecimals, kSummaryTotal},
        {"水面蒸発量", Of(ViewEvaporation), Of(RawEvaporation), nullptr, kKindRainfall,
         kWideTwoDecimals, kSummaryTotal},
        {"平均風速", Of(ViewWind), Of(RawWind), nullptr, kKindWindSpeed, kOneDecimal, kSummaryMean,
         kWind},
        {"最多風向", DegreesOf(ViewModeWindDirName), DegreesOf(RawModeWindDirName), nullptr,
         kKindWindDirName, kOneDecimal, kSummaryModeDirection, kWind},
        {"最大風速", Of(ViewMaxWind), Of(RawMaxWind), nullptr, kKindWindSpeed, kOneDecimal,
         kSummaryMax, kWind},
        {"最大時風向", DegreesOf(ViewMaxWindDirName), DegreesOf(RawMaxWindDirName), nullptr,
         kKindWindDirName, kOneDecimal, kSummaryAtNeighbourExtreme, kWind},
        {"地中温度", Of(ViewGTemp), Of(RawGTemp), nullptr, kKindTemperature, kOneDecimal,
         kSummaryMean, kGround},
    };
    l.dataRows = 36;
    l.rowMaker = RowMakerKind::Year;
    l.gridRows = 52;
    l.fixedRows = 2;
    l.bands = FrameBands(48);
    for (int m = 1; m <= 12; ++m) l.bands.push_back(YellowRow(4 * m + 1));
    l.bands.push_back({50, 50, 0, 11, kPlainWhite});
    l.bands.push_back(YellowRow(51));
    l.headerFontWidths = kNarrowCaptions;
    return l;
  }();
  return layout;
}

}  // namespace orvane
