#pragma once
// The 16 compass points: names <-> degrees, the most frequent direction of
// a run of days, and sector percentages for the wind roses. Name lists in
// memory always hold the English names; "-" stands for a direction that
// cannot be given, "X" for a missing day, "-999" for a missing value.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewdata/SeriesStats.h"

namespace orvane {

inline constexpr int kCompassPoints = 16;
// Sector order 0..15, clockwise from north.
extern const std::array<const char*, kCompassPoints> kCompassNames;
extern const std::array<const char*, kCompassPoints> kCompassNamesJp;

// Display style of a direction (GraphUnit[6] or GraphUnit[7]).
enum WindDirStyle : int16_t { kDirEnglish = 0, kDirJapanese = 1, kDirDegrees = 2 };

// Sector 0..15 of an angle in 0..360, or -1 outside that range.
int CompassSectorOf(float degrees);
// Sector of an English name, or -1 for any other text.
int CompassSectorOfName(const std::string& name);

std::string DegreesToCompassName(float degrees);      // "-" outside 0..360
std::string DegreesToCompassNameJp(float degrees);    // "-" outside 0..360
float CompassNameToDegrees(const std::string& name);  // -999 for other texts

void DegreesToNamesArray(const Series& degrees, TextSeries& names);
void NamesToDegreesArray(const TextSeries& names, Series& degrees);

// Makes the list a display style needs: kind 6 (data in names) with style 2
// rebuilds `degrees` from `names`; kind 7 (data in degrees) with style 0 or
// 1 rebuilds `names` (English) from `degrees`. Other pairs that need no
// work do nothing. An unknown kind or style converts nothing: the box
// "エラー" says so (through the platform's message service) and the
// result is false.
bool ConvertDirectionArray(TextSeries& names, Series& degrees, int16_t kind, int16_t style);

// Most frequent English name among names[from..to]; among sectors of equal
// count the one whose two neighbours add most wins, then the first from N.
// "-999" when no entry is one of the 16 names.
std::string GetMostFrequentDirection(const TextSeries& names, std::optional<int> from = {}, std::optional<int> to = {});

// Share in percent of each sector among the records that carry wind: a
// speed below 0.2 (single precision, so 0.2 itself is wind and -999 is not)
// is calm and not counted, nor is a record named "-" or "X". A windy record
// with any other text than the 16 English names ("-999", "", "nne") counts
// in the total and in no sector, so the sectors then sum to less than 100.
// `percent` gets 16 entries, all 0 when no record counts. (The report
// tables call 0.2 itself calm; that rule is theirs and stays there.)
void ComputeWindDirectionFrequency(const Series& speeds, const TextSeries& names,
                                   std::array<float, kCompassPoints>& percent);

}  // namespace orvane
