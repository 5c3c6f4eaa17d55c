#pragma once
// The demo station of the report benchmarks: its files (the simulator's
// weather written by the store's formats, as a collector leaves them at
// the end of the shown day) in a temporary folder the views read, with
// every sensor fitted.
#include <filesystem>
#include <string>

#include "../tests/charts/StationFiles.h"
#include "app/Settings.h"
#include "platform/CivilCalendar.h"
#include "viewdata/ObservationArrays.h"

namespace orvane::bench {

inline constexpr int kGroup = 1;
inline constexpr int kStation = 1;
inline constexpr CivilDate kShown{2006, 9, 20};

// The local date-time (days since 1899-12-30) of a date.
inline double SerialOf(const CivilDate& d) {
  return static_cast<double>(platform::DaysFromCivil(d.year, d.month, d.day) + 25569);
}

class ReportStation {
 public:
  explicit ReportStation(const std::string& folderName) {
    dir_ = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(dir_);
    scene::WriteStationFiles(dir_.string(), kShown, kGroup, kStation);
    Setting.DataFolder = dir_.string();
    PluvetInfo& p = Setting.Groups[kGroup].Pluvets[kStation];
    p.Enable = p.Collect = p.WindSensor = p.GroundTempSensor = -1;
  }
  ~ReportStation() { std::filesystem::remove_all(dir_); }
  ReportStation(const ReportStation&) = delete;
  ReportStation& operator=(const ReportStation&) = delete;

  std::string File(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace orvane::bench
