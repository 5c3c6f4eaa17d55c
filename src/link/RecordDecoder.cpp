#include "link/RecordDecoder.h"

#include "link/LittleEndian.h"

namespace orvane {

DecodedRecord DecodeRawRecord(const uint8_t* raw) {
  DecodedRecord d;
  d.Time = Int32At(raw + 0);
  d.Temp = Int16At(raw + 4) * 0.1;
  d.Humi = Int16At(raw + 6) * 0.1;
  d.Atmo = Int16At(raw + 8) * 0.1;
  d.Sun = Int16At(raw + 10) * 0.01;
  // Bit 0 of the rain counter is a flag of the station, not part of the amount.
  const float rain = static_cast<float>(UInt16At(raw + 12) & 0xFFFE);
  d.Rain = static_cast<double>(rain) * 0.1;
  d.WDir = Int16At(raw + 14) * 0.1;
  d.Wind = Int16At(raw + 16) * 0.1;
  d.MaxWindTime = Int16At(raw + 18);
  d.MaxWindDir = Int16At(raw + 20) * 0.1;
  d.MaxWind = Int16At(raw + 22) * 0.1;
  d.GTemp = Int16At(raw + 24) * 0.1;
  return d;
}

}  // namespace orvane
