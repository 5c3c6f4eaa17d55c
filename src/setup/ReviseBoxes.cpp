/*
 * Keeps the fourteen box descriptions in one static table and uses it both ways. ShowRevise turns
 * stored floats into texts, FirstFailingBox runs each text through its box's range and decimals
 * check, and StoreRevise writes the texts back through each box's member pointer.
 */
#include "setup/ReviseBoxes.h"

#include "app/SettingsText.h"
#include "setup/clsUpDown.h"

namespace orvane {

namespace {
// Stored value marking a pair that is not set.
constexpr float kNotSet = 9999.0f;
}

const std::array<ReviseBox, kReviseBoxCount>& ReviseBoxes() {
  using R = ReviseData;
  static const std::array<ReviseBox, kReviseBoxCount> kBoxes = {{
      {"降水量（mm）", true, &R::Rain_X, 0.001, 1.999, 3, 0.001, "1.000",
       "降水量補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"降水量（mm）", false, &R::Rain, -10, 10, 2, 0.01, "0.00", "降水量加算値の設定可能範囲は -10.00～10.00 です。"},
      {"気温（℃）", true, &R::Temp_X, 0.001, 1.999, 3, 0.001, "1.000",
       "気温補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"気温（℃）", false, &R::Temp, -20, 20, 2, 0.01, "0.00", "気温加算値の設定可能範囲は -20.00～20.00 です。"},
      {"湿度（％）", true, &R::Humi_X, 0.001, 1.999, 3, 0.001, "1.000",
       "湿度補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"湿度（％）", false, &R::Humi, -20, 20, 2, 0.01, "0.00", "湿度加算値の設定可能範囲は -20.00～20.00 です。"},
      {"気圧（hPa）", true, &R::Atmo_X, 0.001, 1.999, 3, 0.001, "1.000",
       "気圧補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"気圧（hPa）", false, &R::Atmo, -20, 20, 2, 0.01, "0.00", "気圧加算値の設定可能範囲は -20.00～20.00 です。"},
      {"日射量（MJ/㎡）", true, &R::Sun_X, 0.0001, 1.9999, 4, 0.0001, "1.0000",
       "日射量補正倍率の設定可能範囲は 0.0001～1.9999 です。"},
      {"日射量（MJ/㎡）", false, &R::Sun, -1, 1, 3, 0.001, "0.000",
       "日射量加算値の設定可能範囲は -1.000～1.000 です。"},
      {"風速（m/s）", true, &R::Wind_X, 0.001, 1.999, 3, 0.001, "1.000",
       "風速補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"風速（m/s）", false, &R::Wind, -10, 10, 2, 0.01, "0.00", "風速加算値の設定可能範囲は -10.00～10.00 です。"},
      {"地中温度（℃）", true, &R::GTemp_X, 0.001, 1.999, 3, 0.001, "1.000",
       "地中温度補正倍率の設定可能範囲は 0.001～1.999 です。"},
      {"地中温度（℃）", false, &R::GTemp, -20, 20, 2, 0.01, "0.00",
       "地中温度加算値の設定可能範囲は -20.00～20.00 です。"},
  }};
  return kBoxes;
}

std::string ShowReviseValue(const ReviseBox& box, float stored) {
  const bool notSet = stored == kNotSet || (box.isFactor && stored == 0.0f);
  if (notSet) return box.defaultText;
  std::string text = SingleText(stored);
  // TextError and Create take the upper bound before the lower, and a result of 1 means the text
  // passes. A stored temperature factor of 1.5 is rewritten as 1.500, while a temperature offset
  // of 25 keeps its first text, and FirstFailingBox later stops at it.
  if (clsUpDown::TextError(text, box.high, box.low, box.decimals) == 1)
    clsUpDown::Create(text, box.high, box.low, box.decimals, 0, 0);
  return text;
}

// The default texts "1.000" and "0.00" store 1 and 0, not the not-set marker, so a pair left
// showing its defaults is stored as set.
float StoredReviseValue(const std::string& text) { return static_cast<float>(LeadingNumberValue(text)); }

ReviseTexts ShowRevise(const ReviseData& revise) {
  ReviseTexts texts;
  for (int i = 0; i < kReviseBoxCount; ++i)
    texts[i] = ShowReviseValue(ReviseBoxes()[i], revise.*ReviseBoxes()[i].field);
  return texts;
}

std::optional<int> FirstFailingBox(const ReviseTexts& texts) {
  for (int i = 0; i < kReviseBoxCount; ++i) {
    const ReviseBox& box = ReviseBoxes()[i];
    // Anything but 1 fails, and boxes are taken in table order, so the first failing box in that
    // order is reported.
    if (clsUpDown::TextError(texts[i], box.high, box.low, box.decimals) != 1) return i;
  }
  return std::nullopt;
}

void StoreRevise(ReviseData& revise, const ReviseTexts& texts) {
  // Texts are stored without any range check; only FirstFailingBox refuses them.
  for (int i = 0; i < kReviseBoxCount; ++i) revise.*ReviseBoxes()[i].field = StoredReviseValue(texts[i]);
}

}  // namespace orvane
