#pragma once
// The choice of a collection window for a read from a chosen hour, as the
// window hands it to the collector: already a date, not the texts of its
// lists.
#include <optional>
#include <string_view>

namespace orvane {

struct ChosenHour {
  double end = 0;        // local date-time at which the chosen hour ends
  bool upToNow = false;  // "最新まで": read from that hour up to now
};

// The end of the chosen hour from the lists of a collection window: the
// date of `year`, `month` and `day` at the time of `time` ("hh:00"; "24:00"
// is 0:00 of the next day). nullopt when the texts make no date or no time
// of day.
std::optional<double> ChosenHourEnd(std::string_view year, std::string_view month, std::string_view day,
                                    std::string_view time);

}  // namespace orvane
