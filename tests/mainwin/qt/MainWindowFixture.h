#pragma once
// The main window offscreen at 14:30 of 20 July 2006, with the program
// state put back and every message box recorded; and the network that the
// window's picture and print tests show: group 1 "東京", each station with
// wind sensors, every station but the last with the data files of that day
// written with the simulator's weather, the last with years of history for
// the forecasts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramState.h"
#include "StationFiles.h"
#include "StationHistory.h"
#include "TestSupport.h"
#include "WindowSetup.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "platform/FakeTimers.h"

namespace orvane::test {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : clock_(JstToUtc(2006, 7, 20, 14, 30)) {}
  void TearDown() override { top_.reset(); }

  ScopedProgramState state_;
  TempDir dir_;
  ScopedFakeClock clock_;
  platform::FakeTimerFactory timers_{clock_.clock()};  // for a window that follows records on the fake clock
  MessageRecorder boxes_;
  std::unique_ptr<frmTop> top_;
};

// Group 1's stations 1..n and what they carry.
struct WindowNetwork {
  std::vector<const char*> stations;
  int historyFrom = 2003;      // the last station's history: June to August of these years to 2006
  bool positions = false;      // every station at 35°42′ N 139°18′ E (the panel's sunrise and sunset)
  bool groundAtFirst = false;  // station 1 with a ground-temperature sensor
};

class NetworkWindowTest : public MainWindowTest {
 protected:
  // The network's settings and files, then the window shown at 1280 x 900
  // with its first view built.
  void ShowNetwork(const WindowNetwork& network) {
    UseFreshSettings(dir_.path());
    Setting.Groups[1].Name = "東京";
    Setting.Groups[1].Enable = -1;
    const int count = static_cast<int>(network.stations.size());
    for (int s = 1; s <= count; ++s) {
      PluvetInfo& p = Setting.Groups[1].Pluvets[s];
      p.Name = network.stations[static_cast<size_t>(s - 1)];
      p.Enable = -1;
      p.WindSensor = -1;
      if (network.groundAtFirst) p.GroundTempSensor = s == 1 ? -1 : 0;
      if (network.positions) {
        p.Latitude = 35.7f;
        p.Longitude = 139.3f;
        p.LatitudeDegrees = 35;
        p.LatitudeMinutes = 42;
        p.LongitudeDegrees = 139;
        p.LongitudeMinutes = 18;
      }
    }
    for (int s = 1; s < count; ++s) scene::WriteStationFiles(dir_.path(), CivilDate{2006, 7, 20}, 1, s);
    HistoryPlan history;
    history.group = 1;
    history.station = count;
    history.firstYear = network.historyFrom;
    history.months = {6, 7, 8};
    WriteStationHistory(dir_.path(), history);
    top_ = std::make_unique<frmTop>(nullptr, nullptr, &timers_);
    ShowLaidOut(*top_, 1280, 900);
  }
};

}  // namespace orvane::test
