#pragma once
// The hours around the reference hour of a 24-hour forecast view: the
// reference as the month files count hours (1..24, midnight is 24:00 of the
// day before), the three calendar days it touches and the day, month and
// hour of every offset -24..24. The views, their observation reader and the
// printed forecast pages share these.
#include <array>
#include <cstddef>

namespace orvane {

// Offsets of the time axis of a 24-hour view.
inline constexpr int kFirstHourOffset = -24;
inline constexpr int kLastHourOffset = 24;
inline constexpr int kHourOffsets = kLastHourOffset - kFirstHourOffset + 1;

// The reference of a 24-hour view: hour 1..24; a chosen hour 0 becomes hour
// 24 of the day before, so on the 1st of a month day is 0 (the last day of
// the month before). Year and month stay those of the chosen date.
struct DayReference {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  bool operator==(const DayReference&) const = default;
};

// `hour` is the clock hour 0..23 of the chosen time.
DayReference DayReferenceOf(int year, int month, int day, int hour);

struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDay&) const = default;
};

// The day before (index 0), the reference day (1) and the day after (2),
// over month and year ends, with the month lengths of the reference year
// (February 29 days when it is divisible by 4).
std::array<CalendarDay, 3> ThreeDayCalendar(const DayReference& ref);

// Where hour offset k lies: day offset -1..1, the calendar day and the
// month file's hour 1..24 of that day.
struct HourSlot {
  int dayOffset = 0;
  CalendarDay date;
  int hour = 0;
  bool operator==(const HourSlot&) const = default;
};

class HourTable {
 public:
  explicit HourTable(const DayReference& ref);
  HourTable() : HourTable(DayReference{2000, 1, 1, 1}) {}

  const std::array<CalendarDay, 3>& days() const { return days_; }
  // k = kFirstHourOffset..kLastHourOffset
  const HourSlot& at(int k) const { return slots_[static_cast<size_t>(k - kFirstHourOffset)]; }

 private:
  std::array<CalendarDay, 3> days_;
  std::array<HourSlot, kHourOffsets> slots_{};
};

// A series over the hour offsets -24..24 (observations of a 24-hour view).
class HourSeries {
 public:
  HourSeries();
  float at(int k) const { return values_[static_cast<size_t>(k - kFirstHourOffset)]; }
  void set(int k, float v) { values_[static_cast<size_t>(k - kFirstHourOffset)] = v; }
  const std::array<float, kHourOffsets>& values() const { return values_; }

 private:
  std::array<float, kHourOffsets> values_;
};

}  // namespace orvane
