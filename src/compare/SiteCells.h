#pragma once
// Cell texts of the comparison tables and the text that fills a grid in
// one assignment (TAB after every cell, CR after every row).
#include <array>
#include <cstdint>
#include <string>

#include "app/Settings.h"
#include "viewdata/SeriesStats.h"

namespace orvane {

// The rainfall pattern of the unit `units` choose: two decimals in inch.
std::string RainFormat(const DisplayUnits& units);

// A value of kind 0 or 1 in its display unit, "-" for -999.
std::string ValueCell(float metric, int16_t kind, const std::string& format, const DisplayUnits& units);
// Entry `index` of a series, "-" beyond its end.
std::string EntryCell(const Series& series, int index, int16_t kind, const std::string& format,
                      const DisplayUnits& units);

// Which index an extreme's time points at when the extreme occurs twice.
enum class TieRule { Earliest, Latest };

// The hour ("時") or day ("日") of `extreme` in the series: index + 1 and
// the suffix. "-" for a series without any value (the extreme is then the
// missing marker itself, which no time is for) and, with `zeroHasNoTime`,
// for an extreme of 0 (a day or month without rain).
std::string ExtremeTimeCell(const Series& series, float extreme, TieRule tie, const std::string& suffix,
                            bool zeroHasNoTime);

// The sum of the values as displayed: each value converted into the
// display unit, then summed. Under ℃ this is the stored sum; under °F a
// month of n days shows sum × 1.8 + 32·n, not the sum taken as one
// temperature. "-" when no value.
std::string DisplayedSumCell(const Series& series, int16_t kind, const std::string& format, const DisplayUnits& units);

// One row of a site table: a label and the three site cells.
using SiteRow = std::array<std::string, 3>;

class TableText {
 public:
  void Row(const std::string& label, const SiteRow& cells);
  // A row of any number of cells after the label.
  template <class Cells>
  void RowOf(const std::string& label, const Cells& cells) {
    text_ += label;
    for (const std::string& cell : cells) text_ += "\t" + cell;
    text_ += "\t\r";
  }
  void BlankRow() { text_ += "\r"; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace orvane
