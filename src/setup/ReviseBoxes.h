#pragma once
// The fourteen number boxes of the correction-value editor as a table: for
// each element a factor box and an offset box with its range, decimals,
// spin step, default text and message, and the rules that show a stored
// correction pair in the boxes and store the boxes back.
#include <array>
#include <optional>
#include <string>

#include "app/Settings.h"

namespace orvane {

struct ReviseBox {
  const char* element;  // row label
  bool isFactor;        // box 0 of the row (補正倍率), else box 1 (加算値)
  float ReviseData::*field;
  double low;
  double high;
  int16_t decimals;
  double step;
  const char* defaultText;  // shown for a value that is not set
  const char* message;      // error text, also the box's tool tip
};

inline constexpr int kReviseBoxCount = 14;
// In the order the editor checks and stores them: rainfall, temperature,
// humidity, pressure, solar radiation, wind speed, ground temperature, the
// factor before the offset in each row.
const std::array<ReviseBox, kReviseBoxCount>& ReviseBoxes();

// The text a box shows for a stored value: a factor of 9999 (not set) or 0,
// and an offset of 9999, show the default; any other value shows in its
// shortest form, rewritten with the box's decimals when the box accepts it
// (a value the box refuses stays in its plain text, to be corrected).
std::string ShowReviseValue(const ReviseBox& box, float stored);

// The value a box's text stores: its leading-number value.
float StoredReviseValue(const std::string& text);

using ReviseTexts = std::array<std::string, kReviseBoxCount>;

// The texts of all fourteen boxes for a station's pairs.
ReviseTexts ShowRevise(const ReviseData& revise);
// The index of the first box that does not pass, or nullopt.
std::optional<int> FirstFailingBox(const ReviseTexts& texts);
// Stores the fourteen texts into the pairs (the other pairs stay).
void StoreRevise(ReviseData& revise, const ReviseTexts& texts);

}  // namespace orvane
