// The wind rose of a printed wind page: the rows the screen's rose of the
// same view counts (every ten-minute slot of the day, the shown day's 24
// hours, the shown month's days, the year's periods), counted the same
// way, drawn in the cell with the page's font and framed. The rows must be
// exactly where the view puts them: arrays of another length mean the
// arrays are not those of the view shown, and the page is not printed.
#include <string>

#include "print/PageFault.h"
#include "print/PrintedPages.h"

namespace orvane {
namespace {

constexpr size_t kDayViewRows = 72;

size_t LengthOf(const GraphData& data, GraphArray a) {
  if (IsNameArray(a)) {
    const TextSeries* names = data.Names(a);
    return names ? names->size() : 0;
  }
  const Series* values = data.Values(a);
  return values ? values->size() : 0;
}

// The row count the view gives the rose's arrays, or 0 when any count
// goes (the detailed daily and yearly reports: all rows, both arrays alike).
size_t ExpectedRows(const PrintedRoseDef& rose, const CivilDate& date) {
  switch (rose.rows) {
    case RoseRows::All: return 0;
    case RoseRows::ShownDay: return kDayViewRows;
    case RoseRows::ShownMonth:
      return static_cast<size_t>(DaysInMonth(PreviousMonth(date.month), date.year) +
                                 DaysInMonth(date.month, date.year));
  }
  return 0;
}

void CheckRoseRows(const PrintedRoseDef& rose, const GraphData& data) {
  const size_t speeds = LengthOf(data, rose.speeds);
  const size_t directions = LengthOf(data, rose.directions);
  const size_t expected = ExpectedRows(rose, data.date);
  if (speeds != directions || (expected != 0 && speeds != expected)) {
    throw PageFault("wind rose: " + std::to_string(speeds) + " speeds and " + std::to_string(directions) +
                    " directions where the view shows " +
                    (expected != 0 ? std::to_string(expected) : std::string("as many of each")));
  }
}

}  // namespace

void PrintRoseCell(platform::DrawSurface& s, const PrintedRoseDef& rose, const GraphData& data, const RoseBox& box,
                   int16_t labelStyle) {
  CheckRoseRows(rose, data);
  RoseStyle style = PrintedCellRoseStyle();
  style.labelStyle = labelStyle;
  // The date line's x is the cell's width less dateLeft, from the page's
  // left edge: right of the centre, inside the cell.
  const RoseCaption caption{rose.title, rose.titleLeft, RoseDateText(rose.dateLine, data.date),
                            box.width - rose.dateLeft};
  DrawWindRose(s, box, CountRose(rose, data), caption, style);
}

}  // namespace orvane
