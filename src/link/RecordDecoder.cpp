#include "link/RecordDecoder.h"

#include "link/LittleEndian.h"

namespace orvane {
namespace {

// Where each element sits in the record and the unit of its count; every
// one a signed 16-bit number.
struct RawField {
  Element element;
  size_t offset;
  double scale;
};

constexpr RawField kRawFields[] = {
    {Element::Temp, 4, 0.1},        {Element::Humi, 6, 0.1},     {Element::Atmo, 8, 0.1},
    {Element::Sun, 10, 0.01},       {Element::WDir, 14, 0.1},    {Element::Wind, 16, 0.1},
    {Element::MaxWindDir, 20, 0.1}, {Element::MaxWind, 22, 0.1}, {Element::GTemp, 24, 0.1},
};

constexpr size_t kRainOffset = 12;
constexpr size_t kGustTimeOffset = 18;

}  // namespace

DecodedRecord DecodeRawRecord(const uint8_t* raw) {
  DecodedRecord d;
  d.Time = Int32At(raw + 0);
  for (const RawField& f : kRawFields) d[f.element] = Int16At(raw + f.offset) * f.scale;
  // Rain is an unsigned count whose bit 0 is a flag of the station, not
  // part of the amount.
  const float rain = static_cast<float>(UInt16At(raw + kRainOffset) & 0xFFFE);
  d.Rain = static_cast<double>(rain) * 0.1;
  d.MaxWindTime = Int16At(raw + kGustTimeOffset);
  return d;
}

}  // namespace orvane
