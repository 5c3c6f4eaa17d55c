// The element graphs of the four reports. The detailed daily and the daily
// report show the same eleven graphs (over ten-minute slots and over hours);
// the monthly and the yearly report the same fourteen (over days and over
// ten-day periods). Boxes 8 and 11 of every report hold its wind roses.
#include "charts/GraphDef.h"

namespace orvane {
namespace {

using A = GraphArray;
constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);
constexpr platform::Color kPurple = platform::Rgb(128, 0, 128);
constexpr platform::Color kTeal = platform::Rgb(0, 128, 128);
// The direction graphs share this darker green, kept apart from kGreen, which the average
// temperature and possible sunshine lines use.
constexpr platform::Color kDirection = platform::Rgb(0, 128, 0);
// These shorthands let each series row read as name, array, color, form.
constexpr SeriesForm kBars = SeriesForm::Bars;
constexpr SeriesForm kLine = SeriesForm::Line;

// The trailing braces leave stepAxis empty and plotsDirections false, so every report graph takes
// its x axis from its family. Passing calmSpeed is what makes a graph a direction graph here.
GraphDef Graph(Report family, int box, const char* title, int16_t kind, std::vector<GraphSeriesDef> series,
               SensorNeed need = SensorNeed::Always, std::optional<GraphArray> calmSpeed = std::nullopt) {
  return GraphDef{family, box, title, kind, std::move(series), need, calmSpeed, {}};
}

// Detailed daily and daily report.
std::vector<GraphDef> HourGraphs(Report f) {
  // The speed, direction and gust graphs are marked as needing the wind sensor.
  const SensorNeed wind = SensorNeed::Wind;
  // Boxes 8 and 11 are left out because they hold the roses. The mean direction graph fills its
  // calm entries from the mean speed, and the gust direction graph fills them from the gust speed.
  // Kind 7 maps to the fixed 0 to 360 scale in ChooseLadder.
  return {
      Graph(f, 0, "気温グラフ", 0, {{"気温", A::Temp, kRed, kLine}}),
      Graph(f, 1, "湿度グラフ", 5, {{"湿度", A::Humi, kBlue, kLine}}),
      Graph(f, 2, "露点温度グラフ", 0, {{"露点温度", A::DPoint, kRed, kLine}}),
      Graph(f, 3, "降水量グラフ", 1, {{"降水量", A::Rain, kBlue, kBars}}),
      Graph(f, 4, "気圧グラフ", 4, {{"気圧", A::Atmo, kPurple, kLine}}),
      Graph(f, 5, "日射量グラフ", 2, {{"日射量", A::Sun, kRed, kBars}}),
      Graph(f, 6, "平均風速グラフ", 3, {{"平均風速", A::Wind, kTeal, kLine}}, wind),
      Graph(f, 7, "風向グラフ", 7, {{"風向", A::WDir, kDirection, kLine}}, wind, A::Wind),
      Graph(f, 9, "最大瞬間風速グラフ", 3, {{"最大瞬間風速", A::MaxWind, kTeal, kLine}}, wind),
      Graph(f, 10, "最大時風向グラフ", 7, {{"最大時風向", A::MaxWindDir, kDirection, kLine}}, wind, A::MaxWind),
      Graph(f, 12, "地中温度グラフ", 0, {{"地中温度", A::GTemp, kRed, kLine}}, SensorNeed::GroundTemp),
  };
}

// Monthly and yearly report.
std::vector<GraphDef> PeriodGraphs(Report f) {
  const SensorNeed wind = SensorNeed::Wind;
  // Registration order makes the temperature legend read maximum, average, minimum. Box 7 here is
  // sunshine, drawn as bars with possible sunshine as a line. The direction graphs on 14 and 15
  // read 16-point name arrays (kind 6), which also take the 0 to 360 scale.
  return {
      Graph(f, 0, "気温グラフ", 0,
            {{"最高気温", A::MaxTemp, kRed, kLine},
             {"平均気温", A::AvgTemp, kGreen, kLine},
             {"最低気温", A::MinTemp, kBlue, kLine}}),
      Graph(f, 1, "湿度グラフ", 5, {{"湿度", A::Humi, kBlue, kLine}}),
      Graph(f, 2, "露点温度グラフ", 0, {{"露点温度", A::DPoint, kRed, kLine}}),
      Graph(f, 3, "降水量グラフ", 1, {{"降水量", A::Rain, kBlue, kBars}}),
      Graph(f, 4, "気圧グラフ", 4, {{"気圧", A::Atmo, kPurple, kLine}}),
      Graph(f, 5, "日射量グラフ", 2, {{"日射量", A::Sun, kRed, kBars}}),
      Graph(f, 6, "平均風速グラフ", 3, {{"平均風速", A::Wind, kTeal, kLine}}, wind),
      Graph(f, 7, "日照時間／可照時間グラフ", 8,
            {{"日照時間", A::Sunshine, kRed, kBars}, {"可照時間", A::PossibleSun, kGreen, kLine}}),
      Graph(f, 9, "最大瞬間風速グラフ", 3, {{"最大瞬間風速", A::MaxWind, kTeal, kLine}}, wind),
      Graph(f, 10, "地中温度グラフ", 0, {{"地中温度", A::GTemp, kRed, kLine}}, SensorNeed::GroundTemp),
      Graph(f, 12, "純放射量グラフ", 9, {{"純放射量", A::NetRadiation, kRed, kLine}}),
      Graph(f, 13, "水面蒸発量グラフ", 1, {{"水面蒸発量", A::Evaporation, kBlue, kBars}}),
      Graph(f, 14, "最多風向グラフ", 6, {{"最多風向", A::ModeWindDirName, kDirection, kLine}}, wind, A::Wind),
      Graph(f, 15, "最大時風向グラフ", 6, {{"最大時風向", A::MaxWindDirName, kDirection, kLine}}, wind, A::MaxWind),
  };
}

}  // namespace

// All four tables are built on the first call and kept for the program's life, so the returned
// reference and the pointers FindGraphDef gives stay valid.
const std::vector<GraphDef>& ReportGraphDefs(Report family) {
  static const std::vector<GraphDef> detail = HourGraphs(Report::Detail);
  static const std::vector<GraphDef> day = HourGraphs(Report::Day);
  static const std::vector<GraphDef> month = PeriodGraphs(Report::Month);
  static const std::vector<GraphDef> year = PeriodGraphs(Report::Year);
  return ForFamily(family, detail, day, month, year);
}

// This is a linear search by box number. The rose boxes 8 and 11, and any box a report lacks, give
// null.
const GraphDef* FindGraphDef(Report family, int box) { return RowOnBox(ReportGraphDefs(family), box); }

}  // namespace orvane
