#pragma once
// Set-up shared by the main window's tests, pictures and benchmark: fresh
// settings around a data folder, and a window shown at a fixed size, laid
// out and with its first view built.
#include <QApplication>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/qt/frmTop.h"

namespace orvane::test {

// Settings with nothing in use, the data and log folders under `folder`,
// a 10-minute collection cycle and the collector allowed.
inline void UseFreshSettings(std::string folder) {  // a copy: the caller may pass Setting.DataFolder
  TimeZoneBias = -540;
  Setting = SystemSetting{};
  Setting.DataFolder = folder;
  Setting.LogFolder = folder + "/Log";
  Setting.ReadCycle = "10分";
  Setting.Interval = "0";
  Setting.ServerAllowed = -1;
}

inline void ShowLaidOut(frmTop& top, int width, int height) {
  top.setWindowState(Qt::WindowNoState);
  top.resize(width, height);
  top.show();
  QApplication::processEvents();
  top.Form_Resize();
  top.RebuildNow();
}

}  // namespace orvane::test
