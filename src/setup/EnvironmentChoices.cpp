#include "setup/EnvironmentChoices.h"

#include "app/SettingsText.h"

namespace orvane {

std::optional<int> IntervalOptionOf(const std::string& interval) { return IntervalCodeOf(interval); }

std::string IntervalTextOf(int option) { return std::to_string(option); }

std::string IntervalStatusText(const std::string& interval) {
  const double code = LeadingNumber(interval);
  const char* text = code == 0 ? "10分" : code == 1 ? "30分" : "60分";
  return std::string("観測間隔 [") + text + "]";
}

const std::vector<std::string>& CycleItems() {
  static const std::vector<std::string> kItems = {"手動収集", "10分", "20分", "30分", "1時間", "2時間"};
  return kItems;
}

int CycleItemOf(const std::string& readCycle) {
  const auto& items = CycleItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == readCycle) return static_cast<int>(i);
  return 0;
}

std::string CycleStatusText(const std::string& readCycle) { return "収集周期 [" + readCycle + "]"; }

std::optional<int> RetryEntryOf(const std::string& retry) {
  const auto n = WholeNumber(retry);
  if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 10) return std::nullopt;
  return static_cast<int>(*n) - 1;
}

std::string RetryTextOf(int entry) { return std::to_string(entry + 1); }

int LogOptionOf(int16_t logCollection) { return logCollection == -1 ? 0 : 1; }

int16_t LogCollectionOf(int option) { return option == 0 ? -1 : 0; }

UnitOptions UnitOptionsOf(const GraphUnitTable& units) {
  const auto upTo = [](int16_t v, int last) { return v >= 0 && v < last ? static_cast<int>(v) : last; };
  UnitOptions o;
  o.temperature = units[0] == 0 ? 0 : 1;
  o.precipitation = units[1] == 0 ? 0 : 1;
  o.sun = units[2] == 0 ? 0 : 1;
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
  units[4] = static_cast<int16_t>(o.atmospheric >= 0 && o.atmospheric < 3 ? o.atmospheric : 3);
  units[3] = static_cast<int16_t>(o.windSpeed >= 0 && o.windSpeed < 3 ? o.windSpeed : 3);
}

}  // namespace orvane
