/*
 * Converts stored settings into the indexes of the environment page's controls and back, one read
 * and one write function for each of the record interval, collection cycle, retry count, log flag
 * and graph units. Values that fit no control give nullopt, item 0 or the last option.
 */
#include "setup/EnvironmentChoices.h"

#include "app/SettingsText.h"

namespace orvane {

std::optional<int> IntervalOptionOf(const RecordInterval& interval) {
  const auto code = WholeNumber(interval.Text());
  // The text must read as the same whole number as the code, and the code must lie in 0..2; "1"
  // with code 1 gives option 1.
  if (!code || *code != interval.Code() || interval.Code() < 0 || interval.Code() > 2) return std::nullopt;
  return interval.Code();
}

RecordInterval IntervalOfOption(int option) { return RecordInterval(std::to_string(option)); }

int CycleItemOf(const CollectCycle& cycle) {
  const auto& items = CollectCycle::Texts();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == cycle.Text()) return static_cast<int>(i);
  // A cycle text not found in the list selects item 0.
  return 0;
}

CollectCycle CycleOfItem(int item) {
  const auto& items = CollectCycle::Texts();
  return item >= 0 && static_cast<size_t>(item) < items.size() ? CollectCycle(items[static_cast<size_t>(item)])
                                                               : CollectCycle::OfSeconds(0);
}

std::optional<int> RetryEntryOf(const RetryCount& retry) {
  const auto n = WholeNumber(retry.Text());
  if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 10) return std::nullopt;
  // Counts 1..10 map to entries 0..9, so "3" gives 2; RetryOfEntry adds the 1 back.
  return static_cast<int>(*n) - 1;
}

RetryCount RetryOfEntry(int entry) { return RetryCount(std::to_string(entry + 1)); }

int LogOptionOf(int16_t logCollection) { return logCollection == -1 ? 0 : 1; }

int16_t LogCollectionOf(int option) { return option == 0 ? -1 : 0; }

UnitOptions UnitOptionsOf(const GraphUnitTable& units) {
  const auto upTo = [](int16_t v, int last) { return v >= 0 && v < last ? static_cast<int>(v) : last; };
  UnitOptions o;
  o.temperature = units[0] == 0 ? 0 : 1;
  o.precipitation = units[1] == 0 ? 0 : 1;
  o.sun = units[2] == 0 ? 0 : 1;
  // Stored 1 is option 2, and option 2 stores 1. Any other non-zero value is option 1, which
  // StoreUnitOptions writes back as 2.
  o.windDirection = units[6] == 0 ? 0 : units[6] == 1 ? 2 : 1;
  o.atmospheric = upTo(units[4], 3);
  o.windSpeed = upTo(units[3], 3);
  return o;
}

void StoreUnitOptions(const UnitOptions& o, GraphUnitTable& units) {
  units[0] = o.temperature == 0 ? 0 : 1;
  units[1] = o.precipitation == 0 ? 0 : 1;
  units[2] = o.sun == 0 ? 0 : 1;
  if (o.windDirection == 0) {
    units[6] = 0, units[7] = 0, units[10] = 0;
  } else if (o.windDirection == 2) {
    units[6] = 1, units[7] = 1, units[10] = 1;
  } else {
    units[6] = 2, units[7] = 2, units[10] = 0;
  }
  // An option outside 0..2 is stored as 3, matching upTo, which reads stored values outside 0..2
  // as 3.
  units[4] = static_cast<int16_t>(o.atmospheric >= 0 && o.atmospheric < 3 ? o.atmospheric : 3);
  units[3] = static_cast<int16_t>(o.windSpeed >= 0 && o.windSpeed < 3 ? o.windSpeed : 3);
}

}  // namespace orvane
