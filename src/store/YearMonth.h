#pragma once
// A month of a year file: its rows are rebuilt a month at a time.
#include <cstdint>
#include <utility>

namespace orvane {

using YearMonth = std::pair<int32_t, int32_t>;  // year, month 1 to 12

}  // namespace orvane
