#include "forecast/DayElementParams.h"

#include <array>
#include <cstddef>

namespace orvane {

namespace {

// Temperature keeps every sum and coefficient in single precision; the
// other elements keep the cosine sums and amplitudes in double.
constexpr HarmonicPrecision kTemperatureFit{true, true, true, true, true};
constexpr HarmonicPrecision kElementFit{false, false, true, false, false};

// Humidity is held within 0..100 %: a forecast below 0 % means nothing.
constexpr std::array<DayElementParams, 4> kParams{{
    {DayElement::Temperature, 2, 8, kTemperatureFit, false, 0, false, 0, CombineRule::Shift, true},
    {DayElement::Solar, 9, 3, kElementFit, true, 0, false, 0, CombineRule::Solar, false},
    {DayElement::Humidity, 3, 3, kElementFit, true, 0, true, 100, CombineRule::Humidity, false},
    {DayElement::Wind, 6, 3, kElementFit, true, 0, false, 0, CombineRule::Wind, false},
}};

}  // namespace

const DayElementParams& ParamsOf(DayElement element) { return kParams[static_cast<size_t>(element)]; }

}  // namespace orvane
