#pragma once
// Automatic scrolling of the main window: where it goes when a record has
// been stored, so that the operator sees the station and the day being
// collected. Pure: the window applies the steps.
#include <cstdint>
#include <string>

namespace orvane {

// What the main window shows now.
struct ShownPlace {
  std::string groupName;   // text of the group list
  std::string pluvetName;  // text of the station list
  double date = 0;         // the date picker's value (local date-time)
  int32_t gridRows = 0;    // rows of the detailed daily grid
};

// The steps, in this order: select the station (both lists, then rebuild
// the view), move to the date (then sunrise and sunset, and rebuild the
// view), scroll the detailed daily grid.
struct FollowSteps {
  bool selectStation = false;
  std::string groupName;
  std::string pluvetName;
  bool changeDate = false;
  double date = 0;
  int32_t topRow = 2;  // first visible row of the detailed daily grid
};

// The record of `recordDate` (local) of the station `pluvetName` of group
// `groupName`. A record at midnight is the day before's 24:00 record: that
// day is shown with the grid scrolled to its end; any other record scrolls
// the grid to about an hour before it.
FollowSteps FollowNewestRecord(const ShownPlace& shown, const std::string& groupName, const std::string& pluvetName,
                               double recordDate);

}  // namespace orvane
