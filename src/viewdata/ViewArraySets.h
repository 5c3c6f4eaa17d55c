#pragma once
// The two sets of View arrays a report period fills, each paired with the
// Raw array of the same element, and the copy steps the extractions share.
#include <string>
#include <vector>

#include "viewdata/SeriesStats.h"

namespace orvane {

struct TextPair {
  TextSeries* view;
  TextSeries* raw;
  const char* padding;  // entry for an index the Raw array does not reach
};

struct ValuePair {
  Series* view;
  Series* raw;
};

struct ViewArraySet {
  std::vector<TextPair> texts;
  std::vector<ValuePair> values;

  // Empties the View arrays of the set.
  void ClearView() const;
  // Makes every View array of the set `size` entries of missing values.
  void ResetView(size_t size, const char* namePadding) const;
  // Appends the Raw entries first..first+count-1 to the View arrays.
  void AppendFromRaw(size_t first, size_t count) const;
  // Copies the Raw entries first..first+count-1 to the View arrays from
  // entry `at` on (the View arrays must be long enough).
  void CopyFromRaw(size_t first, size_t count, size_t at) const;
  // Empties the Raw arrays of the set.
  void EmptyRaw() const;
};

// ViewDate, ViewTime, ViewRain ... ViewGTemp: hourly rows of one or three days.
const ViewArraySet& HourlyViewSet();
// ViewDate, ViewRain, ViewAvgTemp ... ViewMaxWindDirName: daily rows.
const ViewArraySet& DailyViewSet();

}  // namespace orvane
