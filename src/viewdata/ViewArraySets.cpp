/*
 * Runs each copy step over every text pair and every value pair of a set. Each pair links a View
 * array with the Raw array it is filled from; indexes past the Raw array's end read the pair's
 * padding text, or -999 for values. The sets are built once, on first call, from the addresses of
 * the shared observation arrays.
 */
#include "viewdata/ViewArraySets.h"

#include "viewdata/ObservationArrays.h"

namespace orvane {

void ViewArraySet::ClearView() const {
  for (const TextPair& p : texts) p.view->clear();
  for (const ValuePair& p : values) p.view->clear();
}

void ViewArraySet::ResetView(size_t size, const char* namePadding) const {
  // ViewDate is filled with kMissingText; every other text array takes namePadding, not the pair's
  // own padding.
  for (const TextPair& p : texts) p.view->assign(size, p.view == &ViewDate ? kMissingText : namePadding);
  for (const ValuePair& p : values) p.view->assign(size, kMissingValue);
}

// Each View array grows by exactly count entries, so arrays of one set that start at equal lengths
// stay equal.
void ViewArraySet::AppendFromRaw(size_t first, size_t count) const {
  for (const TextPair& p : texts) {
    for (size_t i = first; i < first + count; ++i) {
      p.view->push_back(i < p.raw->size() ? (*p.raw)[i] : p.padding);
    }
  }
  for (const ValuePair& p : values) {
    for (size_t i = first; i < first + count; ++i) {
      p.view->push_back(i < p.raw->size() ? (*p.raw)[i] : kMissingValue);
    }
  }
}

void ViewArraySet::CopyFromRaw(size_t first, size_t count, size_t at) const {
  for (const TextPair& p : texts) {
    // Stops at the end of each View array: entries that would land past it are not written, and
    // the array is never grown.
    for (size_t k = 0; k < count && at + k < p.view->size(); ++k) {
      const size_t i = first + k;
      (*p.view)[at + k] = i < p.raw->size() ? (*p.raw)[i] : p.padding;
    }
  }
  for (const ValuePair& p : values) {
    for (size_t k = 0; k < count && at + k < p.view->size(); ++k) {
      const size_t i = first + k;
      (*p.view)[at + k] = i < p.raw->size() ? (*p.raw)[i] : kMissingValue;
    }
  }
}

// Only the Raw arrays are emptied; the View arrays keep what was copied into them.
void ViewArraySet::EmptyRaw() const {
  for (const TextPair& p : texts) p.raw->clear();
  for (const ValuePair& p : values) p.raw->clear();
}

const ViewArraySet& HourlyViewSet() {
  // Value pairs carry no padding text; a Raw array shorter than the range pads with -999.
  static const ViewArraySet set = {{{&ViewDate, &RawDate, kMissingText}, {&ViewTime, &RawTime, kMissingText}},
                                   {{&ViewRain, &RawRain},
                                    {&ViewTemp, &RawTemp},
                                    {&ViewHumi, &RawHumi},
                                    {&ViewAtmo, &RawAtmo},
                                    {&ViewWDir, &RawWDir},
                                    {&ViewWind, &RawWind},
                                    {&ViewMaxWind, &RawMaxWind},
                                    {&ViewMaxWindDir, &RawMaxWindDir},
                                    {&ViewSun, &RawSun},
                                    {&ViewDPoint, &RawDPoint},
                                    {&ViewGTemp, &RawGTemp}}};
  return set;
}

const ViewArraySet& DailyViewSet() {
  static const ViewArraySet set = {{{&ViewDate, &RawDate, kMissingText},
                                    {&ViewModeWindDirName, &RawModeWindDirName, "X"},
                                    {&ViewMaxWindDirName, &RawMaxWindDirName, "X"}},
                                   {{&ViewRain, &RawRain},
                                    {&ViewAvgTemp, &RawAvgTemp},
                                    {&ViewMaxTemp, &RawMaxTemp},
                                    {&ViewMinTemp, &RawMinTemp},
                                    {&ViewHumi, &RawHumi},
                                    {&ViewAtmo, &RawAtmo},
                                    {&ViewWind, &RawWind},
                                    {&ViewMaxWind, &RawMaxWind},
                                    {&ViewSun, &RawSun},
                                    {&ViewDPoint, &RawDPoint},
                                    {&ViewSunshine, &RawSunshine},
                                    {&ViewPossibleSun, &RawPossibleSun},
                                    {&ViewNetRadiation, &RawNetRadiation},
                                    {&ViewEvaporation, &RawEvaporation},
                                    {&ViewGTemp, &RawGTemp}}};
  return set;
}

}  // namespace orvane
