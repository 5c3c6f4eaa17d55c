/*
 * Maps wind directions between degrees, 16-point compass names and sector indexes. It also
 * condenses series of names into the most frequent direction and into per-sector percentages.
 * Sector k covers the 22.5° arc centred on 22.5k degrees, and both name tables list the sectors
 * clockwise from north in that order. Name lookups read the English table only.
 */
#include "viewdata/WindDirection.h"

#include <algorithm>

#include "platform/MessageBox.h"

namespace orvane {

const std::array<const char*, kCompassPoints> kCompassNames = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                               "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
const std::array<const char*, kCompassPoints> kCompassNamesJp = {"北",   "北北東", "北東", "東北東", "東",   "東南東",
                                                                 "南東", "南南東", "南",   "南南西", "南西", "西南西",
                                                                 "西",   "西北西", "北西", "北北西"};

namespace {

constexpr const char* kNoDirection = "-";
constexpr const char* kProgramTitle = "orvane";

}  // namespace

int CompassSectorOf(float degrees) {
  // Each sector owns its upper bound; every bound is exact in single precision.
  if ((degrees > 348.75f && degrees <= 360.0f) || (degrees >= 0.0f && degrees <= 11.25f)) return 0;
  for (int k = 1; k < kCompassPoints; ++k) {
    const float upper = 11.25f + 22.5f * static_cast<float>(k);
    // For example, 100° lies in (78.75, 101.25] for k = 4, so it is E. A bound such as 348.75
    // belongs to the sector below it (NNW).
    if (degrees > upper - 22.5f && degrees <= upper) return k;
  }
  return -1;
}

int CompassSectorOfName(const std::string& name) {
  for (int k = 0; k < kCompassPoints; ++k) {
    if (name == kCompassNames[k]) return k;
  }
  return -1;
}

std::string DegreesToCompassName(float degrees) {
  const int k = CompassSectorOf(degrees);
  return k < 0 ? kNoDirection : kCompassNames[k];
}

std::string DegreesToCompassNameJp(float degrees) {
  const int k = CompassSectorOf(degrees);
  return k < 0 ? kNoDirection : kCompassNamesJp[k];
}

float CompassNameToDegrees(const std::string& name) {
  const int k = CompassSectorOfName(name);
  // A name gives the centre of its sector, so converting that back with DegreesToCompassName
  // returns the same name. Japanese names and "-" give -999.
  return k < 0 ? kMissingValue : 22.5f * static_cast<float>(k);
}

void DegreesToNamesArray(const Series& degrees, TextSeries& names) {
  names.assign(degrees.size(), std::string());
  for (size_t i = 0; i < degrees.size(); ++i) names[i] = DegreesToCompassName(degrees[i]);
}

void NamesToDegreesArray(const TextSeries& names, Series& degrees) {
  degrees.assign(names.size(), 0.0f);
  for (size_t i = 0; i < names.size(); ++i) degrees[i] = CompassNameToDegrees(names[i]);
}

bool ConvertDirectionArray(TextSeries& names, Series& degrees, int16_t kind, int16_t style) {
  const bool knownStyle = style == kDirEnglish || style == kDirJapanese || style == kDirDegrees;
  // An unknown style, or a kind other than 6 or 7, shows an error box and leaves both arrays
  // untouched.
  if (!knownStyle || (kind != 6 && kind != 7)) {
    platform::ShowMessage("エラー", kProgramTitle, platform::MsgIcon::None, platform::MsgButtons::Ok);
    return false;
  }
  // Kind 6 converts names into degrees only for the degree style; kind 7 converts degrees into
  // English names for either name style.
  if (kind == 6 && style == kDirDegrees) NamesToDegreesArray(names, degrees);
  if (kind == 7 && style != kDirDegrees) DegreesToNamesArray(degrees, names);
  return true;
}

std::string GetMostFrequentDirection(const TextSeries& names, std::optional<int> from, std::optional<int> to) {
  std::array<int, kCompassPoints> count{};
  const int first = std::max(from.value_or(0), 0);
  // The range is clamped to the series. An empty series, or a range with no known name, gives
  // kMissingText.
  const int last = std::min(to.value_or(static_cast<int>(names.size()) - 1), static_cast<int>(names.size()) - 1);
  for (int i = first; i <= last; ++i) {
    const int k = CompassSectorOfName(names[i]);
    if (k >= 0) ++count[k];
  }
  const int top = *std::max_element(count.begin(), count.end());
  if (top == 0) return kMissingText;
  int best = -1;
  int bestScore = -1;
  for (int k = 0; k < kCompassPoints; ++k) {
    if (count[k] != top) continue;
    // A tie between equally frequent sectors goes to the one whose two neighbours add the most,
    // and on equal scores the lower index wins. For example, N 3 with NNE 1 scores 4, while E 3
    // with ESE 2 scores 5, so E is returned.
    const int score = count[(k + kCompassPoints - 1) % kCompassPoints] + count[k] + count[(k + 1) % kCompassPoints];
    if (score > bestScore) {
      best = k;
      bestScore = score;
    }
  }
  return kCompassNames[best];
}

void ComputeWindDirectionFrequency(const Series& speeds, const TextSeries& names,
                                   std::array<float, kCompassPoints>& percent) {
  std::array<int, kCompassPoints> count{};
  int n = static_cast<int>(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    // A record without a speed counts as calm.
    const float speed = i < speeds.size() ? speeds[i] : kMissingValue;
    if (speed < 0.2f) {
      --n;
      continue;
    }
    // "-" (no direction could be given) and "X" (a missing day) leave the
    // total; any other text that is none of the 16 points ("-999" among
    // them) stays in it without a sector, so the sectors then sum to less
    // than 100.
    const int k = CompassSectorOfName(names[i]);
    if (k >= 0) {
      ++count[k];
    } else if (names[i] == kNoDirection || names[i] == "X") {
      --n;
    }
  }
  for (int k = 0; k < kCompassPoints; ++k) {
    // Percentages are of n, the records that are neither calm nor "-" or "X". For example, 10
    // records with 2 calm and 1 "X" leave n = 7. With n at 0 every sector is 0.
    percent[k] = n > 0 ? static_cast<float>(static_cast<double>(count[k]) / n * 100.0) : 0.0f;
  }
}

}  // namespace orvane
