#pragma once
// The area list "locale.dat" and the prefecture list. The file lies in the
// current folder and comes with the installation: one area per line, CP932,
// fields separated by "," (prefecture number, area code, area name, then a
// default station position as latitude and longitude in degrees, minutes
// and seconds). The program only reads it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A default station position as the station editor's six boxes show it:
// degrees as written, minutes and seconds with two digits.
struct StationPosition {
  std::string latDegrees, latMinutes, latSeconds;
  std::string lonDegrees, lonMinutes, lonSeconds;

  bool operator==(const StationPosition&) const = default;
};

struct LocaleLine {
  int pref = 0;      // 1 to 47
  std::string code;  // area code, compared as text
  std::string name;  // area name (UTF-8)
  // nullopt when the line holds no usable position (fewer than nine
  // fields, or a field that is no number in its range).
  std::optional<StationPosition> position;

  bool operator==(const LocaleLine&) const = default;
};

// The lines of the file's bytes, in file order. A line with fewer than three
// fields or whose first field is no prefecture number 1 to 47 is skipped;
// lines may end with CR LF or LF, and the last line needs no line end.
std::vector<LocaleLine> ParseLocaleFile(std::string_view cp932);

// The lines of the file at `path`; none when it cannot be read.
std::vector<LocaleLine> ReadLocaleFile(const std::string& path);

// "locale.dat" in the current folder.
std::string LocaleFilePath();

// Position 0 is the empty entry, 1 to 47 the prefectures in the order of
// their codes ("北海道" to "沖縄県").
const std::array<const char*, 48>& PrefectureNames();

// The area list of prefecture `pref` and the entry to select: the first line
// carrying `storedLocale`, else the first entry; -1 when the list is empty.
struct AreaList {
  std::vector<std::string> names;
  int selected = -1;
};
AreaList AreasOfPrefecture(const std::vector<LocaleLine>& lines, int pref, const std::string& storedLocale);

// The area code of the first line of prefecture `pref` named `areaName`.
std::optional<std::string> AreaCodeFor(const std::vector<LocaleLine>& lines, int pref, const std::string& areaName);

// The position of the first line with area code `locale`, when that line
// has one. None for the "no area" code "00000".
std::optional<StationPosition> DefaultPositionFor(const std::vector<LocaleLine>& lines, const std::string& locale);

inline constexpr const char* kNoLocale = "00000";

}  // namespace orvane
