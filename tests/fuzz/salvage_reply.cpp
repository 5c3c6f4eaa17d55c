// A station's reply to a salvage request as it may arrive over the cable
// (cut short, a flipped byte, another console's chatter): the reply text
// without its prompts, its status and record lines, and the processing of
// the records into the day files: corrected, held within the limits and
// merged as radio-collected records are. No stored value leaves its limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/Settings.h"
#include "link/ReportFileDayFiles.h"
#include "maint/ConsoleText.h"
#include "maint/SalvageProcessing.h"
#include "maint/SalvageReply.h"
#include "store/Elements.h"

using namespace orvane;

namespace {

constexpr int64_t kNowUtc = 1153380000;  // 2006-07-20 16:20 JST
constexpr size_t kMostRecords = 8;       // a request holds six; a few more for a faulty console

// Every value the day file receives is a number within its widest limits.
class CheckingDayFiles final : public StationDayFiles {
 public:
  LastStoredRecord SearchLastDate(const StationFileSetup& s) override { return files_.SearchLastDate(s); }
  DayFileOutcome DelData(const StationFileSetup& s, double date) override { return files_.DelData(s, date); }
  DayFileOutcome WriteData(const StationFileSetup& s, const ObservationRecord& r) override {
    for (const ElementDef& row : kElements) {
      if (row.id == Element::DPoint) continue;
      const double value = r.values[row.id];
      if (!std::isfinite(value) || value < -100 || value > 1200) __builtin_trap();
    }
    if (r.values.WDir > 359.9 || r.values.MaxWindDir > 359.9) __builtin_trap();
    return files_.WriteData(s, r);
  }

 private:
  ReportFileDayFiles files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scene(kNowUtc);
  fuzz::FuzzInput in(data, size);
  const int dtype = in.Pick(0, 2) == 0 ? 1 : (in.Pick(0, 1) ? 3 : 6);
  const bool noLimit = in.Byte() & 1;
  const std::string collected(in.Rest());

  const SalvageReply reply = ParseSalvageReply(SalvageReplyText(collected));
  if (reply.status != kSalvageOk && !reply.records.empty()) __builtin_trap();
  if (reply.records.empty() || reply.records.size() > kMostRecords) return 0;

  fuzz::ClearScratchFolder();
  Setting = SystemSetting{};
  Setting.DataFolder = fuzz::ScratchFolder();
  Setting.Groups[1].Name = "G1";
  Setting.Groups[1].Enable = -1;
  Setting.Groups[1].Pluvets[2].Name = "P2";
  Setting.Groups[1].Pluvets[2].Enable = -1;
  SalvageProcessing how;
  how.groupNo = 1;
  how.stationNo = 2;
  how.dtype = dtype;
  how.noLimit = noLimit;
  CheckingDayFiles files;
  const SalvageOutcome outcome = ProcessSalvagedRecords(reply.records, how, files);
  if (outcome.stored > static_cast<int>(reply.records.size())) __builtin_trap();
  return 0;
}
