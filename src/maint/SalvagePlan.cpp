#include "maint/SalvagePlan.h"

#include <cmath>

#include "app/LocalTime.h"
#include "link/CollectionRequests.h"
#include "link/LinkLogText.h"

namespace orvane {

namespace {

constexpr double kHour = 1.0 / 24.0;

std::optional<double> BlockEnd(const SalvagePlanInput& in) {
  if (in.month < 1 || in.month > 12 || in.day < 1 || in.day > GregorianMonthDays(in.year, in.month))
    return std::nullopt;
  if (in.blockHour < 1 || in.blockHour > 24) return std::nullopt;
  return MakeLocalDate(in.year, in.month, in.day) + in.blockHour * kHour;
}

// The start of the hour after the present one, in station seconds.
int64_t NextFullHour(double now) {
  const CivilDateTime c = SplitLocalDate(now);
  return DateToUnixTime(MakeLocalDate(c.Year, c.Month, c.Day, c.Hour)) + 3600;
}

// The first record after the newest stored one, in station seconds. Without
// a stored record the cable asks from the first slot after six hours ago;
// under the 30-minute interval a 10-minute record stored at minute 30
// (exactly) stands for part of that half hour, which is asked for again.
int64_t StartAfterLastStored(int intervalCode, const LastStoredRecord& last, int64_t now) {
  const int64_t period = ReadKindForInterval(intervalCode).intervalSeconds;
  if (!last.stored) return ((now - 6 * 3600) / period + 1) * period;
  const int64_t t = DateToUnixTime(last.date);
  const bool atHalfHour = SplitLocalDate(last.date).Minute == 30;
  switch (intervalCode) {
    case 0:  // a 30-minute record at minute 30 is asked for as its three 10-minute records
      return atHalfHour && last.fileDType == 3.0 ? t / 600 * 600 - 1200 : (t / 600 + 1) * 600;
    case 1: return atHalfHour && last.fileDType == 1.0 ? t / 1800 * 1800 : (t / 1800 + 1) * 1800;
    default: return (t / 3600 + 1) * 3600;
  }
}

std::string FourDigits(int n) {
  std::string text = std::to_string(n);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

}  // namespace

SalvagePlan PlanSalvage(const SalvagePlanInput& in) {
  SalvagePlan plan;
  const int64_t now = DateToUnixTime(in.now);
  ReadPlan read;
  ReadKind kind = LatestReadKind();
  const bool knownInterval = in.intervalCode >= 0 && in.intervalCode <= 2;
  switch (in.range) {
    case SalvageRange::Latest: read = PlanLatest(now); break;
    case SalvageRange::ChosenBlock: {
      const auto end = BlockEnd(in);
      if (!end) {
        plan.verdict = SalvagePlan::Verdict::InvalidBlock;
        return plan;
      }
      const int64_t blockEnd = DateToUnixTime(*end);
      if (blockEnd > NextFullHour(in.now)) {
        plan.verdict = SalvagePlan::Verdict::FutureBlock;
        return plan;
      }
      if (!knownInterval) return plan;
      kind = ReadKindForInterval(in.intervalCode);
      read = PlanChosenHour(in.intervalCode, in.toNewest ? 1 : 0, blockEnd, now, TimeZoneBias);
      break;
    }
    case SalvageRange::Continue:
      if (!knownInterval) return plan;
      kind = ReadKindForInterval(in.intervalCode);
      read.start = StartAfterLastStored(in.intervalCode, in.lastStored, now);
      read.count = now < read.start ? 0 : static_cast<int>((now - read.start) / kind.intervalSeconds + 1);
      break;
  }
  plan.start = read.start;
  plan.count = read.count;
  plan.dtype = kind.intervalCode;
  for (const ReadChunk& chunk : SplitIntoChunks(read, kind.intervalSeconds)) {
    SalvageRequest request;
    request.start = chunk.start;
    request.count = chunk.count;
    request.timeText = HexNumber(static_cast<int32_t>(chunk.start));
    request.countText = FourDigits(chunk.count);
    request.intervalText = std::to_string(kind.intervalCode);
    plan.requests.push_back(request);
  }
  return plan;
}

int SalvageProgressValue(int done, int total) {
  if (total <= 0) return 0;
  return static_cast<int>(std::nearbyint(100.0 * done / total));
}

std::string SalvageProgressText(int done, int total) {
  const long percent = total > 0 ? std::lround(100.0 * done / total) : 0;
  return std::string(kSalvageProgressHeading) + "\r\n" + std::to_string(done) + " / " + std::to_string(total) + " (" +
         std::to_string(percent) + "% 完了)";
}

}  // namespace orvane
