#pragma once
// The days around a reference date that a 24-hour forecast averages over,
// one season per year of history since 1999.
#include <array>
#include <cstddef>
#include <vector>

namespace orvane {

struct MonthDay {
  int month = 0;
  int day = 0;
  bool operator==(const MonthDay&) const = default;
};

struct FileMonth {
  int year = 0;
  int month = 0;
  bool operator==(const FileMonth&) const = default;
};

// Days of months 1..12 (index 0 unused) of `year`; February has 29 days
// when the year is divisible by 4.
std::array<int, 13> ForecastMonthLengths(int year);

// Month and day `offset` days from month/day (day 0 = the last day of the
// month before), one month step at most each way, after December January
// and before January December.
MonthDay ShiftDay(int month, int day, int offset, const std::array<int, 13>& lengths);

class DayWindow {
 public:
  // Window of reference day +- halfWidth days; `day` may be 0.
  DayWindow(int year, int month, int day, int halfWidth);

  int halfWidth() const { return halfWidth_; }
  // Seasons 1..seasonCount(); below 1 when the history holds no season.
  int seasonCount() const { return seasons_; }
  // True when the window runs from December into January.
  bool spansNewYear() const { return newYear_; }
  // Month and day of window day k (-halfWidth..halfWidth).
  const MonthDay& day(int k) const { return days_[static_cast<std::size_t>(k + halfWidth_)]; }
  // Window day of a month and day, or false when it lies outside.
  bool offsetOf(int month, int day, int& k) const;
  // The month files of season j, in reading order.
  std::vector<FileMonth> filesOfSeason(int j) const;

 private:
  int halfWidth_;
  int seasons_;
  bool newYear_;
  std::vector<MonthDay> days_;
  std::array<std::array<signed char, 32>, 13> lookup_{};  // offset + 1 + halfWidth, 0 = none
};

}  // namespace orvane
