/*
 * Checks the chosen stations and gives each site its fixed caption and graph colour.
 */
#include "compare/ThreePlaceSites.h"

#include "app/Settings.h"

namespace orvane {

std::optional<SiteStation> ChosenStation(const ThreePlaceSites& sites, int site) {
  if (site < 0 || site >= kSiteCount) return std::nullopt;
  const std::optional<SiteStation>& s = sites[static_cast<size_t>(site)];
  // A station whose group or station number is out of range counts as unchosen, so it is never
  // loaded.
  if (!s || s->groupNo < 1 || s->groupNo > kGroupCount || s->stationNo < 1 || s->stationNo > kPluvetCount) {
    return std::nullopt;
  }
  return s;
}

std::string SiteName(int site) {
  static const char* const kNames[kSiteCount] = {"A地点", "B地点", "C地点"};
  return site >= 0 && site < kSiteCount ? kNames[site] : "";
}

platform::Color SiteColor(int site) {
  static const platform::Color kColours[kSiteCount] = {platform::Rgb(255, 0, 0), platform::Rgb(0, 255, 0),
                                                       platform::Rgb(0, 0, 255)};
  // A site index out of range gets an empty name and colour 0.
  return site >= 0 && site < kSiteCount ? kColours[site] : 0;
}

}  // namespace orvane
