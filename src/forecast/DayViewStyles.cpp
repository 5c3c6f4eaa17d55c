/*
 * Holds one style row per element for the shared drawing routine, found by the element's enum
 * value.
 */
#include "forecast/DayViewStyles.h"

#include <array>
#include <cstddef>

namespace orvane {

namespace {

using platform::Rgb;

constexpr platform::Color kBlue = Rgb(0, 0, 255);
constexpr platform::Color kDarkBlue = Rgb(0, 0, 128);

// The rows must stay in DayElement order, because DayViewStyleOf indexes by the enum's value and
// never checks the element field. Temperature and wind take their axis from the data, so their
// fixed range is zero.
const std::array<DayViewStyle, 4> kStyles{{
    {DayElement::Temperature, "気温", AxisRule::FromTemperatures, 0, 0, 0, std::nullopt, kBlue, 2, "##0.0", "℃", "℃",
     CaptionOrder::ValueTimeValueTime},
    {DayElement::Solar, "日射量", AxisRule::Fixed, 0, 7, 1, 7.0, kDarkBlue, 3, "0", "MJ/㎡", "MJ/㎡",
     CaptionOrder::ValueTimeValueTime},
    {DayElement::Humidity, "湿度", AxisRule::Fixed, 20, 120, 10, std::nullopt, kDarkBlue, 3, "0", "％", "%",
     CaptionOrder::ValuesThenTimes},
    {DayElement::Wind, "風速", AxisRule::FromWindSpeeds, 0, 0, 0, 30.0, kDarkBlue, 3, "0", "m/s", "m/s",
     CaptionOrder::ValuesThenTimes},
}};

}  // namespace

const DayViewStyle& DayViewStyleOf(DayElement element) { return kStyles[static_cast<size_t>(element)]; }

}  // namespace orvane
