/*
 * Turns a salvage reply into decoded records. The status is the first blank-separated field of the
 * first line. The lines between it and the last two parts go to DecodeSalvageLine, which reads the
 * time field as it stands and each value field through Field.
 */
#include "maint/SalvageReply.h"

#include "app/Helpers.h"
#include "link/RecordLimits.h"
#include "maint/ConsoleText.h"

namespace orvane {

namespace {

constexpr size_t kRecordFields = 12;

// A value field: up to four digits, a 16-bit two's complement number.
std::optional<int32_t> Field(std::string_view text) {
  if (text.size() > 4) return std::nullopt;
  const auto value = ReadConsoleHex(text);
  if (!value) return std::nullopt;
  // Read as 16 bits and reinterpreted as signed: "FFFF" is 65535, then -1, so a temperature field
  // of FFFF decodes to -0.1.
  return static_cast<int16_t>(static_cast<uint16_t>(*value));
}

}  // namespace

std::optional<DecodedRecord> DecodeSalvageLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitText(line, " ");
  if (fields.size() < kRecordFields) return std::nullopt;
  int32_t v[kRecordFields];
  const auto time = ReadConsoleHex(fields[0]);
  if (!time) return std::nullopt;
  v[0] = *time;
  for (size_t i = 1; i < kRecordFields; ++i) {
    const auto f = Field(fields[i]);
    if (!f) return std::nullopt;
    v[i] = *f;
  }
  DecodedRecord r;
  r.Time = v[0];
  r.Temp = v[1] / 10.0;
  r.Humi = v[2] / 10.0;
  r.Atmo = v[3] / 10.0;
  r.Sun = v[4] / 100.0;
  // The lowest bit is cleared before scaling: a field of B (11) counts as 10 and gives 1.0.
  r.Rain = (v[5] & ~1) / 10.0;
  r.WDir = v[6] / 10.0;
  r.Wind = v[7] / 10.0;
  r.MaxWindTime = v[8];
  r.MaxWindDir = v[9] / 10.0;
  r.MaxWind = v[10] / 10.0;
  r.GTemp = v[11] / 10.0;
  CompleteGustTime(r);
  return r;
}

SalvageReply ParseSalvageReply(std::string_view text) {
  SalvageReply reply;
  const std::vector<std::string_view> lines = SplitText(text, "\r\n");
  reply.status = std::string(SplitText(lines[0], " ")[0]);
  if (reply.status != kSalvageOk) return reply;
  // The last two parts (the closing line and what follows the last line
  // end) carry no record.
  for (size_t i = 1; i + 2 < lines.size(); ++i) {
    if (auto record = DecodeSalvageLine(lines[i]))
      reply.records.push_back(*record);
    else
      ++reply.undecodedLines;
  }
  return reply;
}

}  // namespace orvane
