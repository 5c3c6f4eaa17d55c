#include "store/DayMergeRule.h"

namespace orvane {
namespace {
bool AfterHour(int H, int M, int h, int m) { return H > h || (H == h && M >= m + 10); }

// 30 minutes at h:00: (h-1):40 to h:00 are replaced.
constexpr DayMergeRule kThirtyOnHour{[](int H, int M, int h, int) { return H < h - 1 || (H == h - 1 && M <= 30); },
                                     AfterHour};
// 30 minutes at h:30: h:10 to h:30 are replaced.
constexpr DayMergeRule kThirtyOnHalf{[](int H, int M, int h, int) { return H <= h - 1 || (H == h && M == 0); },
                                     AfterHour};
// 60 minutes at h:00: (h-1):10 to h:00 are replaced.
constexpr DayMergeRule kSixtyOnHour{[](int H, int M, int h, int) { return H < h - 1 || (H == h - 1 && M == 0); },
                                    AfterHour};
// 10 minutes at h:00.
constexpr DayMergeRule kTenOnHour{[](int H, int, int h, int) { return H <= h - 1; }, AfterHour};
// 10 minutes at any other minute.
constexpr DayMergeRule kTen{[](int H, int M, int h, int m) { return H < h || (H == h && M <= m - 10); }, AfterHour};
}  // namespace

const DayMergeRule& DayMergeRuleFor(int dtype, int minute) {
  if (dtype == 3 && minute == 0) return kThirtyOnHour;
  if (dtype == 3 && minute == 30) return kThirtyOnHalf;
  if (dtype == 6 && minute == 0) return kSixtyOnHour;
  return minute == 0 ? kTenOnHour : kTen;
}

int32_t RecordPeriodSeconds(int dtype) {
  if (dtype == 3) return 1800;
  if (dtype == 6) return 3600;
  return 600;
}

}  // namespace orvane
