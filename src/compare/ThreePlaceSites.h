#pragma once
// The three sites of the comparison (A, B, C = index 0, 1, 2): each a
// chosen station or none. A site without a station is never looked up in
// the data folder; it shows "-" everywhere.
#include <array>
#include <optional>
#include <string>

#include "platform/DrawSurface.h"

namespace orvane {

inline constexpr int kSiteCount = 3;

struct SiteStation {
  int groupNo = 0;    // 1..8
  int stationNo = 0;  // 1..16
  bool operator==(const SiteStation&) const = default;
};

using ThreePlaceSites = std::array<std::optional<SiteStation>, kSiteCount>;

// The station of a site when one is chosen and its numbers are in range.
std::optional<SiteStation> ChosenStation(const ThreePlaceSites& sites, int site);

// "A地点", "B地点", "C地点".
std::string SiteName(int site);
// Red, green and blue for A, B and C in every graph.
platform::Color SiteColor(int site);

}  // namespace orvane
