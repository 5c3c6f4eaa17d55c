#include "server/ChosenHour.h"

#include <string>

#include "app/LocalTime.h"

namespace orvane {

std::optional<double> ChosenHourEnd(std::string_view year, std::string_view month, std::string_view day,
                                    std::string_view time) {
  for (std::string_view part : {year, month, day})
    if (part.empty() || !IsDigitsOnly(part)) return std::nullopt;
  if (time.empty() || time.find(' ') != std::string_view::npos) return std::nullopt;
  // The time module reads the date and the hour, "24:00" as the end of the
  // day, and refuses a day or an hour that does not exist.
  std::string text;
  text.append(year).append("/").append(month).append("/").append(day).append(" ").append(time);
  return TextToDate(text);
}

}  // namespace orvane
