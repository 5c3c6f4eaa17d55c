// The area list "locale.dat" as it may lie in the current folder (edited by
// hand, another code page, cut short): its reader, the area list of a
// prefecture, the look-ups of an area code, and the position a newly ticked
// station then proposes, through the entry rules of the position boxes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "setup/CoordinateBoxes.h"
#include "setup/LocaleFile.h"
#include "setup/StationRows.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput in(data, size);
  const int pref = in.Pick(0, 48);
  const std::string locale(in.Piece());
  const std::string areaName(in.Piece());
  const std::vector<LocaleLine> lines = ParseLocaleFile(in.Rest());

  for (const LocaleLine& line : lines)
    if (line.pref < 1 || line.pref > 47) __builtin_trap();
  const AreaList list = AreasOfPrefecture(lines, pref, locale);
  if (list.selected >= static_cast<int>(list.names.size())) __builtin_trap();
  (void)AreaCodeFor(lines, pref, areaName);

  // A proposed position passes the boxes' own rules unchanged.
  const StationRow row = NewStationRow(5, StationRow{}, locale, lines);
  for (int b = 0; b < kCoordinateBoxCount; ++b) {
    const auto box = static_cast<CoordinateBox>(b);
    if (CheckWhileTyping(box, row.position[b]) != BoxVerdict::Keep) __builtin_trap();
    (void)CheckOnLeaving(box, row.position[b]);
  }
  return 0;
}
