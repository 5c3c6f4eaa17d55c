#pragma once
// Common set-up of the data-store tests: a data folder and a log folder in
// a temporary folder, Japan's time zone on a fake clock and a controllable
// busy probe.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Golden.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "store/FileBusyProbe.h"
#include "store/ReportFileA.h"

namespace orvane::test {

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : clock_(JstToUtc(2006, 7, 20, 12, 0, 0)) {
    TimeZoneBias = -540;
    Setting.DataFolder = dir_.path() + "/Data";
    Setting.LogFolder = dir_.path() + "/Log";
    Setting.LogCollection = 0;
    platform::MakeDirectories(Setting.DataFolder);
    SetFileBusyProbe([this](const std::string& path) { return busy_ && busy_(path); });
  }
  ~StoreTest() override { SetFileBusyProbe({}); }

  std::string DataFolder() const { return AddBackslash(Setting.DataFolder); }
  std::string DataFile(const std::string& name) const { return DataFolder() + name; }
  void SetNow(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    clock_->SetUtcSeconds(JstToUtc(y, mo, d, h, mi, s));
  }

  ScopedProgramState state_;
  TempDir dir_;
  ScopedFakeClock clock_;
  std::function<bool(const std::string&)> busy_;
};

}  // namespace orvane::test

namespace orvane::test {

// Values of one observation record, with the line of the day-file example
// as default.
struct Obs {
  double Rain = 0.0, Temp = 23.4, Humi = 65.0, Atmo = 1008.2, WDir = 225.0, Wind = 1.8, MaxWind = 4.2,
         MaxWindDir = 247.5, Sun = 0.35, DPoint = 16.5, GTemp = 24.1;
  int MaxWindTime = 220;
};

// A day-file object of group 1, station 2 in the test's data folder.
inline clsCore_ReportFileA DayFileObject(const std::string& folder, int group = 1, int id = 2) {
  clsCore_ReportFileA a;
  a.GroupNo = group;
  a.ID = id;
  a.Path = folder;
  a.Latitude = 35.0;
  a.Longitude = 139.0;
  return a;
}

inline ObservationRecord RecordOf(double date, const Obs& o = {}, int16_t dtype = 1, bool exist = true) {
  ObservationRecord r;
  r.exist = exist;
  r.date = date;
  r.values = ObservationValues{.Temp = o.Temp,
                               .Humi = o.Humi,
                               .Atmo = o.Atmo,
                               .Sun = o.Sun,
                               .DPoint = o.DPoint,
                               .Rain = o.Rain,
                               .WDir = o.WDir,
                               .Wind = o.Wind,
                               .GTemp = o.GTemp,
                               .MaxWindDir = o.MaxWindDir,
                               .MaxWind = o.MaxWind};
  r.MaxWindTime = o.MaxWindTime;
  r.DType = dtype;
  return r;
}

inline bool Store(const std::string& folder, double date, const Obs& o = {}, int16_t dtype = 1, bool exist = true,
                  clsCore_ReportFileA* out = nullptr) {
  clsCore_ReportFileA a = DayFileObject(folder);
  bool ok = a.WriteData(RecordOf(date, o, dtype, exist));
  if (out) *out = a;
  return ok;
}

}  // namespace orvane::test
