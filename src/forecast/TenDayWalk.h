#pragma once
// The ten-day periods of the 12-month view: the reference period (the one
// before the period holding the chosen date) and the walk over offsets
// -36..36 from it, one year back and one year ahead, with the period
// captions the view and the printed 12-month page write.
#include <array>
#include <cstddef>
#include <string>

namespace orvane {

inline constexpr int kFirstPeriodOffset = -36;
inline constexpr int kLastPeriodOffset = 36;
inline constexpr int kPeriodOffsets = kLastPeriodOffset - kFirstPeriodOffset + 1;

// Ten-day number of a day of the month: 1 (days 1..10), 2 (11..20), 3.
int TenDayOfDay(int day);

struct TenDayReference {
  int year = 0;     // year of the chosen date
  int month = 0;    // its month
  int tenDay = 0;   // its ten-day number (the period still running)
  int refYear = 0;  // the reference period, one period earlier
  int refMonth = 0;
  int refTenDay = 0;
  bool operator==(const TenDayReference&) const = default;
};

TenDayReference TenDayReferenceOf(int year, int month, int day);

// Period at offset k: its year offset from the reference period's year
// (-1, 0, 1), month and ten-day number.
struct PeriodSlot {
  int yearOffset = 0;
  int month = 0;
  int tenDay = 0;
  bool operator==(const PeriodSlot&) const = default;
};

class PeriodWalk {
 public:
  explicit PeriodWalk(const TenDayReference& ref);
  PeriodWalk() : PeriodWalk(TenDayReferenceOf(2000, 1, 15)) {}

  const PeriodSlot& at(int k) const { return slots_[static_cast<size_t>(k - kFirstPeriodOffset)]; }

 private:
  std::array<PeriodSlot, kPeriodOffsets> slots_{};
};

// "上", "中", "下" for ten-day numbers 1..3 ("" otherwise).
std::string TenDayMark(int tenDay);
// Axis caption of a period: "7月/上".
std::string PeriodAxisLabel(int month, int tenDay);
// Result caption of a period: "7月上旬".
std::string PeriodName(int month, int tenDay);

// A series over the period offsets -36..36.
class PeriodSeries {
 public:
  PeriodSeries();
  float at(int k) const { return values_[static_cast<size_t>(k - kFirstPeriodOffset)]; }
  void set(int k, float v) { values_[static_cast<size_t>(k - kFirstPeriodOffset)] = v; }

 private:
  std::array<float, kPeriodOffsets> values_;
};

}  // namespace orvane
