/*
 * Builds the four report layouts as function-local statics, each made once on first call and
 * shared afterwards. Columns are written with the Column helper, which takes caption, kind,
 * decimals and sensor from the element or year-column tables and lets a report override format or
 * kind. FormatRule picks a number format from the current display units, and SeriesSource reads a
 * numeric series or turns 16-point direction names into degrees. The layouts hold pointers to the
 * global Raw and View arrays, so a table shows whatever those arrays hold when it is built.
 */
#include "viewdata/ReportColumns.h"

#include "app/Settings.h"
#include "store/YearColumns.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/TableModel.h"
#include "viewdata/Units.h"
#include "viewdata/WindDirection.h"

namespace orvane {

std::string FormatRule::Resolve(const DisplayUnits& units) const {
  // The alternate applies only when one is set and the kind is a valid unit index; kRain gives
  // "##0.00" when rainfall is shown in inches and "##0.0" otherwise.
  if (alternate && unitKind >= 0 && unitKind < kGraphUnitCount && ChosenUnit(units, unitKind) == unitChoice) {
    return alternate;
  }
  return normal;
}

Series SeriesSource::Read() const {
  // Names take precedence over values; with neither set the result is an empty series, and in each
  // case a new Series is returned by value.
  if (names) {
    Series degrees;
    NamesToDegreesArray(*names, degrees);
    return degrees;
  }
  return values ? *values : Series();
}

namespace {

// The rainfall and pressure unit choices under which the two-decimal formats are used.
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

// Any decimals value other than 2, including 0, gives one decimal.
const FormatRule& DefaultFormat(int decimals) { return decimals == 2 ? kTwoDecimals : kOneDecimal; }

// A report column of an element or of a year-file column: caption, kind,
// format and sensor come from its row; a report states what differs.
struct Column {
  ReportColumnDef def;

  // Element columns leave days and summary at their defaults; only year-file columns set them.
  Column(Element element, SeriesSource rows) {
    const ElementDef& e = ElementOf(element);
    def.caption = e.caption;
    def.rows = rows;
    def.kind = e.kind;
    def.format = DefaultFormat(e.decimals);
    def.need = e.sensor;
  }
  Column(YearColumn column, SeriesSource rows, int32_t summary, SeriesSource days = {}) {
    const YearColumnDef& y = YearColumnOf(column);
    def.caption = y.caption;
    def.rows = rows;
    def.days = days;
    def.kind = y.kind;
    def.format = DefaultFormat(y.decimals);
    def.summary = summary;
    def.need = y.sensor;
  }
  // Format and Kind return the column, so overrides chain, as in Column(...).Format(kRain).
  Column& Format(const FormatRule& format) {
    def.format = format;
    return *this;
  }
  Column& Kind(int16_t kind) {
    def.kind = kind;
    return *this;
  }
  // This conversion lets the braced list of Column values initialise the vector of
  // ReportColumnDef.
  operator ReportColumnDef() const { return def; }
};

// The gust time of the day file, shown as it is written.
ReportColumnDef GustTimeColumn() {
  // A text column with an empty format; it points at RawMaxWindTime, so it shows the Raw day data
  // directly.
  ReportColumnDef def;
  def.caption = "最大風速起時";
  def.texts = &RawMaxWindTime;
  def.format = {""};
  def.need = SensorNeed::Wind;
  return def;
}

// Header rows and the label column in blue; the rest as each report says.
std::vector<ColourBand> FrameBands(int lastLabelRow) {
  // Rows 0 and 1 across all columns, then column 0 alone from row 2 to lastLabelRow;
  // FrameBands(25) colours the label cells of rows 2 to 25.
  return {{0, 1, 0, kLastColumn, kHeaderBlue}, {2, lastLabelRow, 0, 0, kHeaderBlue}};
}

ColourBand YellowRow(int row) { return {row, row, 0, kLastColumn, kSummaryYellow}; }

// Narrowed captions of the monthly and yearly tables, by grid column.
const std::vector<int> kNarrowCaptions = {0, 0, 4, 4, 4, 0, 4, 0, 0, 4, 4, 4, 3, 4, 4, 4, 3, 4};

}  // namespace

const ReportLayout& DetailReportLayout() {
  static const ReportLayout layout = [] {
    ReportLayout l;
    // The detail layout reads the Raw arrays directly; the other three read the View family.
    l.columns = {
        Column(Element::Rain, Of(RawRain)).Format(kRain),
        Column(Element::Temp, Of(RawTemp)),
        Column(Element::Humi, Of(RawHumi)),
        Column(Element::DPoint, Of(RawDPoint)),
        Column(Element::Atmo, Of(RawAtmo)).Format(kPressure),
        Column(Element::Sun, Of(RawSun)),
        Column(Element::Wind, Of(RawWind)),
        Column(Element::WDir, Of(RawWDir)),
        Column(Element::MaxWind, Of(RawMaxWind)),
        Column(Element::MaxWindDir, Of(RawMaxWindDir)),
        GustTimeColumn(),
        Column(Element::GTemp, Of(RawGTemp)),
    };
    // 144 ten-minute rows plus the two header rows give 146 grid rows, and the label band runs to
    // row 145.
    l.dataRows = 144;
    l.report = Report::Detail;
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
        Column(Element::Rain, Of(ViewRain)).Format(kRain),
        Column(Element::Temp, Of(ViewTemp)),
        Column(Element::Humi, Of(ViewHumi)),
        Column(Element::DPoint, Of(ViewDPoint)),
        Column(Element::Atmo, Of(ViewAtmo)).Format(kPressure),
        Column(Element::Sun, Of(ViewSun)),
        Column(Element::Wind, Of(ViewWind)),
        Column(Element::WDir, Of(ViewWDir)).Kind(kKindWindDirName),
        Column(Element::MaxWind, Of(ViewMaxWind)),
        Column(Element::MaxWindDir, Of(ViewMaxWindDir)).Kind(kKindWindDirName),
        Column(Element::GTemp, Of(ViewGTemp)),
    };
    // 24 hourly rows in a 31-row grid, with the label colour down to row 25, yellow rows at 7, 13,
    // 19 and 25, and a yellow block on rows 27 to 30.
    l.dataRows = 24;
    l.report = Report::Day;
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
        Column(YearColumn::Rain, Of(ViewRain), kSummaryTotal).Format(kRain),
        Column(YearColumn::TempMean, Of(ViewAvgTemp), kSummaryMean),
        Column(YearColumn::TempMax, Of(ViewMaxTemp), kSummaryMax),
        Column(YearColumn::TempMin, Of(ViewMinTemp), kSummaryMin),
        Column(YearColumn::Humi, Of(ViewHumi), kSummaryMean),
        Column(YearColumn::DPoint, Of(ViewDPoint), kSummaryMean),
        Column(YearColumn::Atmo, Of(ViewAtmo), kSummaryMean).Format(kPressure),
        Column(YearColumn::Sun, Of(ViewSun), kSummaryTotal),
        Column(YearColumn::Sunshine, Of(ViewSunshine), kSummaryTotal),
        Column(YearColumn::PossibleSun, Of(ViewPossibleSun), kSummaryTotal),
        Column(YearColumn::NetRadiation, Of(ViewNetRadiation), kSummaryTotal),
        Column(YearColumn::Evaporation, Of(ViewEvaporation), kSummaryTotal),
        Column(YearColumn::Wind, Of(ViewWind), kSummaryMean),
        Column(YearColumn::ModeWindDir, DegreesOf(ViewModeWindDirName), kSummaryModeDirection),
        Column(YearColumn::MaxWind, Of(ViewMaxWind), kSummaryMax),
        Column(YearColumn::MaxWindDir, DegreesOf(ViewMaxWindDirName), kSummaryAtNeighbourExtreme),
        Column(YearColumn::GTemp, Of(ViewGTemp), kSummaryMean),
    };
    // dataRows is 31 for every month; the View set itself holds only the month's days.
    l.dataRows = 31;
    l.report = Report::Month;
    l.gridRows = 45;
    // Two fixed rows, matching the two header rows that FrameBands colours.
    l.fixedRows = 2;
    l.bands = FrameBands(38);
    for (int row : {7, 13, 19, 25, 31, 38}) l.bands.push_back(YellowRow(row));
    l.bands.push_back({40, 44, 0, kLastColumn, kSummaryYellow});
    // Row 39, column 0 is plain white; it lies just past the blue label band, which ends at row
    // 38.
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
        Column(YearColumn::Rain, Of(ViewRain), kSummaryTotal, Of(RawRain)).Format(kWideRain),
        Column(YearColumn::TempMean, Of(ViewAvgTemp), kSummaryMean, Of(RawAvgTemp)),
        Column(YearColumn::TempMax, Of(ViewMaxTemp), kSummaryMax, Of(RawMaxTemp)),
        Column(YearColumn::TempMin, Of(ViewMinTemp), kSummaryMin, Of(RawMinTemp)),
        Column(YearColumn::Humi, Of(ViewHumi), kSummaryMean, Of(RawHumi)),
        Column(YearColumn::DPoint, Of(ViewDPoint), kSummaryMean, Of(RawDPoint)),
        Column(YearColumn::Atmo, Of(ViewAtmo), kSummaryMean, Of(RawAtmo)).Format(kPressure),
        Column(YearColumn::Sun, Of(ViewSun), kSummaryTotal, Of(RawSun)),
        Column(YearColumn::Sunshine, Of(ViewSunshine), kSummaryTotal, Of(RawSunshine)).Format(kWideOneDecimal),
        Column(YearColumn::PossibleSun, Of(ViewPossibleSun), kSummaryTotal, Of(RawPossibleSun)).Format(kWideOneDecimal),
        Column(YearColumn::NetRadiation, Of(ViewNetRadiation), kSummaryTotal, Of(RawNetRadiation))
            .Format(kWideTwoDecimals),
        Column(YearColumn::Evaporation, Of(ViewEvaporation), kSummaryTotal, Of(RawEvaporation))
            .Format(kWideTwoDecimals),
        Column(YearColumn::Wind, Of(ViewWind), kSummaryMean, Of(RawWind)),
        Column(YearColumn::ModeWindDir, DegreesOf(ViewModeWindDirName), kSummaryModeDirection,
               DegreesOf(RawModeWindDirName)),
        Column(YearColumn::MaxWind, Of(ViewMaxWind), kSummaryMax, Of(RawMaxWind)),
        Column(YearColumn::MaxWindDir, DegreesOf(ViewMaxWindDirName), kSummaryAtNeighbourExtreme,
               DegreesOf(RawMaxWindDirName)),
        Column(YearColumn::GTemp, Of(ViewGTemp), kSummaryMean, Of(RawGTemp)),
    };
    // 36 ten-day periods, three per month, with each column also given a Raw daily series as its
    // days source.
    l.dataRows = 36;
    l.report = Report::Year;
    l.gridRows = 52;
    l.fixedRows = 2;
    l.bands = FrameBands(48);
    // One yellow row every four rows: 4m + 1 gives rows 5 for m = 1 up to 49 for m = 12.
    for (int m = 1; m <= 12; ++m) l.bands.push_back(YellowRow(4 * m + 1));
    // Row 50 is white only across columns 0 to 11, not the whole table, and row 51 is yellow.
    l.bands.push_back({50, 50, 0, 11, kPlainWhite});
    l.bands.push_back(YellowRow(51));
    l.headerFontWidths = kNarrowCaptions;
    return l;
  }();
  return layout;
}

}  // namespace orvane
