#include "app/Settings.h"

namespace orvane {

SystemSetting Setting;
CollectSetting CollectSet;
std::array<int16_t, kGraphUnitCount> GraphUnit{};

std::string FlagText(int16_t flag) { return flag != 0 ? "1" : "0"; }

void LoadSettings() {}

bool SaveSettings() { return false; }

}  // namespace orvane
