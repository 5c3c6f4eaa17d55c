#pragma once
// The sixteen 22.5-degree wind sectors of the year file: sector k (1..15)
// centred on 22.5k degrees, sector 16 ("N") on 0/360.
#include <array>
#include <string>

namespace orvane {

// Sector 1..16 of a direction in degrees, or 0 when it lies outside
// 0..393.75 (no sector).
int WindSector(double degrees);

// "NNE" for sector 1 ... "NNW" for 15, "N" for 16; empty for any other.
std::string CompassName(int sector);

// The prevailing sector of a day from the hour counts per sector (index
// 1..16; index 0 unused): the most frequent sector; among equally frequent
// ones the one with the most hours in it and its two neighbours, then the
// lowest sector number. 0 when no hour was counted.
int PrevailingSector(const std::array<int, 17>& counts);

}  // namespace orvane
