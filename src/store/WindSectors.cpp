/*
 * Maps wind directions to sixteen sectors, names them, and picks a day's prevailing sector from
 * per-sector hour counts.
 */
#include "store/WindSectors.h"

namespace orvane {

int WindSector(double degrees) {
  for (int k = 1; k <= 15; ++k)
    if (22.5 * k - 11.25 <= degrees && degrees < 22.5 * k + 11.25) return k;
  // Sector 16 covers both sides of north, and sector 1 repeats above 360, so directions up to
  // 393.75 wrap: 365 gives 16, 380 gives 1, and a negative value gives 0.
  if ((0 <= degrees && degrees < 11.25) || (348.75 <= degrees && degrees < 371.25)) return 16;
  if (371.25 <= degrees && degrees < 393.75) return 1;
  return 0;
}

std::string CompassName(int sector) {
  static const char* const kNames[] = {"",    "NNE", "NE",  "ENE", "E",   "ESE", "SE",  "SSE", "S",
                                       "SSW", "SW",  "WSW", "W",   "WNW", "NW",  "NNW", "N"};
  return sector >= 1 && sector <= 16 ? kNames[sector] : "";
}

int PrevailingSector(const std::array<int, 17>& counts) {
  int most = 0;
  for (int s = 1; s <= 16; ++s)
    if (counts[s] > most) most = counts[s];
  if (most == 0) return 0;
  int winner = 0;
  int bestSum = -1;
  for (int s = 1; s <= 16; ++s) {
    if (counts[s] != most) continue;
    // Neighbours wrap around, so sector 1's lower neighbour is 16.
    const int below = counts[s == 1 ? 16 : s - 1];
    const int above = counts[s == 16 ? 1 : s + 1];
    const int sum = below + counts[s] + above;
    // The strict comparison keeps the lowest sector number when neighbour sums tie.
    if (sum > bestSum) {
      bestSum = sum;
      winner = s;
    }
  }
  return winner;
}

}  // namespace orvane
