#pragma once
// Set-up shared by the main window's tests, pictures and benchmark: fresh
// settings around a data folder, a window shown at a fixed size, laid
// out and with its first view built, and its three-site view opened.
#include <QApplication>
#include <QComboBox>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/qt/ThreeSiteContainer.h"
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

// Chooses stations 1 to `sites` of the first group in the lists as the
// operator does, one site after the other, and opens the three-site view.
inline ThreeSiteContainer& OpenThreeSites(frmTop& top, int sites) {
  ThreeSiteContainer* three = top.ThreeSites();
  for (int site = 0; site < sites; ++site) {
    three->GroupList(site)->setCurrentIndex(1);
    three->GroupChosen(site);
    three->StationList(site)->setCurrentIndex(site + 1);
    three->StationChosen(site);
  }
  top.mnuViewSub_Click(6);
  return *three;
}

}  // namespace orvane::test
