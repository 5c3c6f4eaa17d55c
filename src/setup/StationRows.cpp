/*
 * Converts between a group's stored stations and the editor's rows of text, and checks rows before
 * they go back. Stored values become text rows, and ticking an unstored station proposes a default
 * row. The checks return the first problem in row order, and storing writes rows back while
 * clearing any station whose name or position is incomplete. Stations are numbered from 1 in
 * group.Pluvets but rows from 0, so each loop shifts by one.
 */
#include "setup/StationRows.h"

#include <cmath>

#include "app/EntryTexts.h"

namespace orvane {

namespace {

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed; tabs count as text. "  ab " gives "ab", and an all-space text gives
  // "".
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Minutes and seconds are shown with two digits: 5 gives "05", 12 gives "12".
std::string TwoDigitText(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

std::string Numbered(int stationNo, const std::string& tail) {
  return "プルベットID " + std::to_string(stationNo) + " " + tail;
}

bool PositionComplete(const StationRow& row) {
  for (const std::string& box : row.position)
    if (box.empty()) return false;
  return true;
}

}  // namespace

StationRows StationRowsOf(const GroupInfo& group) {
  StationRows rows;
  for (int s = 1; s <= kPluvetCount; ++s) {
    const PluvetInfo& p = group.Pluvets[s];
    StationRow& row = rows[s - 1];
    row.ticked = p.Enable != 0;
    // A station neither in use nor named keeps an empty row, with the tick already cleared above;
    // a named station that is not in use still shows its values.
    if (p.Enable == 0 && p.Name.empty()) continue;
    row.name = p.Name;
    row.collect = p.Collect != 0;
    // Degrees are plain decimal text while minutes and seconds are padded, so 35°4'9" shows as 35,
    // 04, 09.
    row.position = {std::to_string(p.LatitudeDegrees), TwoDigitText(p.LatitudeMinutes),
                    TwoDigitText(p.LatitudeSecond),    std::to_string(p.LongitudeDegrees),
                    TwoDigitText(p.LongitudeMinutes),  TwoDigitText(p.LongitudeSecond)};
  }
  return rows;
}

StationRow NewStationRow(int stationNo, const StationRow& shown, const std::string& locale,
                         const std::vector<LocaleLine>& lines) {
  // Starting from the shown row means that, without a default position, the position boxes keep
  // what the user already sees.
  StationRow row = shown;
  row.ticked = true;
  row.name = "プルベット" + std::to_string(stationNo);
  row.collect = true;
  // When the locale lines give no position for this locale, the boxes are left alone.
  if (auto position = DefaultPositionFor(lines, locale)) {
    row.position = {position->latDegrees, position->latMinutes, position->latSeconds,
                    position->lonDegrees, position->lonMinutes, position->lonSeconds};
  }
  return row;
}

std::optional<StationRowError> CheckStationRows(const StationRows& rows, StationCheck mode) {
  for (int r = 0; r < kPluvetCount; ++r) {
    const StationRow& row = rows[r];
    if (!row.ticked) continue;
    const int s = r + 1;
    // Each ticked row is checked for its name, then each box in CoordinateBox order, then
    // duplicates among later rows. The first failure ends the whole check.
    if (Trimmed(row.name).empty()) return StationRowError{s, Numbered(s, "のプルベット名を設定して下さい。"), -1};
    for (int b = 0; b < kCoordinateBoxCount; ++b) {
      const CoordinateBoxRule& rule = RuleOf(static_cast<CoordinateBox>(b));
      const std::string text = Trimmed(row.position[b]);
      bool failed = text.empty();
      // Range checks apply only to degree boxes and only on OK; a group switch only needs every
      // box filled.
      if (!failed && rule.isDegrees && mode == StationCheck::Ok) {
        const auto v = BoxValue(text);
        failed = !v || *v < rule.leavingLow || *v > rule.leavingHigh;
      }
      if (failed) {
        // Only a degree box that failed on OK is named for emptying. An empty box, or any failure
        // on a group switch, reports -1.
        const int empty = rule.isDegrees && mode == StationCheck::Ok ? b : -1;
        return StationRowError{s, Numbered(s, std::string("の") + rule.message), empty};
      }
    }
    // Names are compared untrimmed, and only among ticked rows. The error carries the later
    // station: stations 2 and 5 both named "A" report station 5.
    for (int k = r + 1; k < kPluvetCount; ++k) {
      if (rows[k].ticked && rows[k].name == row.name)
        return StationRowError{
            k + 1, Numbered(k + 1, "のプルベット名が重複しています。重複しないように設定してください。"), -1};
    }
  }
  // Every name that is stored, in use or not, must come back from the
  // settings file as typed.
  for (int r = 0; r < kPluvetCount; ++r) {
    const StationRow& row = rows[r];
    // This pass also covers unticked rows, but only those with a name and no empty box, the ones
    // storing would keep.
    if (row.name.empty() || !PositionComplete(row)) continue;
    if (auto refused = CheckEntryText(EntryText::StationName, row.name))
      return StationRowError{r + 1, Numbered(r + 1, "の" + *refused), -1};
  }
  return std::nullopt;
}

float DmsToDecimal(int degrees, int minutes, int seconds) {
  // Example: 135°20'24" gives 135 + (20 + 0.4) / 60 = 135.34.
  const double value = degrees + (minutes + seconds / 60.0) / 60.0;
  // Two decimals, halves away from zero.
  return static_cast<float>(std::round(value * 100.0) / 100.0);
}

void StoreStationRows(GroupInfo& group, const StationRows& rows) {
  for (int s = 1; s <= kPluvetCount; ++s) {
    const StationRow& row = rows[s - 1];
    PluvetInfo& p = group.Pluvets[s];
    std::array<int, kCoordinateBoxCount> v{};
    // A row without a name or with an empty box counts as incomplete before any parsing.
    bool complete = !row.name.empty() && PositionComplete(row);
    for (int b = 0; complete && b < kCoordinateBoxCount; ++b) {
      const auto value = BoxValue(Trimmed(row.position[b]));
      // The boxes hold digits only; a position that is not all numbers is
      // as incomplete as an empty one.
      if (!value || *value > 255)
        complete = false;
      else
        v[b] = *value;
    }
    // An incomplete row clears name, use and the route-in-use flag, while its coordinates and
    // Collect keep their stored values.
    if (!complete) {
      p.Used_route = 0;
      p.Enable = 0;
      p.Name.clear();
      continue;
    }
    // Flags are stored as -1 for true and 0 for false.
    p.Enable = row.ticked ? -1 : 0;
    p.Name = row.name;
    p.Collect = row.collect ? -1 : 0;
    p.Latitude = DmsToDecimal(v[0], v[1], v[2]);
    p.Longitude = DmsToDecimal(v[3], v[4], v[5]);
    p.LatitudeDegrees = static_cast<uint8_t>(v[0]);
    p.LatitudeMinutes = static_cast<uint8_t>(v[1]);
    p.LatitudeSecond = static_cast<uint8_t>(v[2]);
    p.LongitudeDegrees = static_cast<uint8_t>(v[3]);
    p.LongitudeMinutes = static_cast<uint8_t>(v[4]);
    p.LongitudeSecond = static_cast<uint8_t>(v[5]);
  }
}

void SetDirectRoute(PluvetInfo& station, int stationNo) {
  // Route[1] is the standard route: hop 1 is the station itself, and every later hop up to
  // kRouteEntries is zeroed. Index 0 of both dimensions is not touched.
  station.Route[1][1] = static_cast<uint8_t>(stationNo);
  for (int h = 2; h < kRouteEntries; ++h) station.Route[1][h] = 0;
}

}  // namespace orvane
