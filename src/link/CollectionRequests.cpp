/*
 * Plans the record reads of a collection. The interval setting picks a read kind, and a plan gives
 * the first record time and the record count. The plan is then cut into chunks of at most
 * kMaxRecordsPerRequest records, and each chunk becomes an 8-byte data block.
 */
#include "link/CollectionRequests.h"

#include <algorithm>

namespace orvane {

namespace {

// Whole-number division truncated toward zero, as the request rules use it.
int64_t Floor(int64_t t, int64_t step) { return (t / step) * step; }

int LocalMinute(int64_t utc, int bias) {
  int64_t local = utc - static_cast<int64_t>(bias) * 60;
  // The double modulo keeps the minute in 0..59 even for negative times: with bias 0, time 1800
  // gives 30.
  int64_t inHour = ((local % 3600) + 3600) % 3600;
  return static_cast<int>(inHour / 60);
}

ReadPlan UpToNow(int64_t start, int64_t now, int intervalSeconds) {
  if (now - start < 0) return {start, 0};
  // Both ends count: start 0, now 1800 and 600-second records give 4; a start after now gives 0.
  return {start, static_cast<int>((now - start) / intervalSeconds + 1)};
}

}  // namespace

ReadKind ReadKindForInterval(int intervalSetting) {
  switch (intervalSetting) {
    case 1: return {0x2C, 3, 1800};
    case 2: return {0x2C, 6, 3600};
    // Every other setting, 0 and negatives included, reads 10-minute records.
    default: return {0x21, 1, 600};
  }
}

ReadKind LatestReadKind() { return {0x21, 1, 600}; }

ReadPlan PlanAfterLastStored(int intervalSetting, int64_t lastStored, double storedDType, int64_t now, int bias) {
  const ReadKind kind = ReadKindForInterval(intervalSetting);
  int64_t start = 0;
  switch (kind.intervalCode) {
    case 3: {
      // A 10-minute record at minute 30 stands for only part of the 30-minute
      // record of that time: ask for that record again.
      int64_t b = Floor(lastStored, 1800);
      // A last stored time of 5400 at local minute 30 with data type 1 restarts at 5400; any other
      // case restarts at 7200.
      start = (LocalMinute(b, bias) == 30 && storedDType == 1.0) ? b : b + 1800;
      break;
    }
    case 6: start = Floor(lastStored, 3600) + 3600; break;
    default: {
      // A 30-minute record at minute 30 is asked for again as its three
      // 10-minute records.
      int64_t b = Floor(lastStored, 600);
      // A last stored time of 1800 at minute 30 with type 3 restarts at 600, so 600, 1200 and 1800
      // are read.
      start = (LocalMinute(b, bias) == 30 && storedDType == 3.0) ? b - 1200 : b + 600;
      break;
    }
  }
  return UpToNow(start, now, kind.intervalSeconds);
}

ReadPlan PlanChosenHour(int intervalSetting, int chkLast, int64_t selectTime, int64_t now, int bias) {
  const ReadKind kind = ReadKindForInterval(intervalSetting);
  const int64_t s0 = Floor(selectTime, 600);
  // The start moves back so the run ends at the chosen time. Choosing 7200 reads six 10-minute
  // records from 4200, or two 30-minute records from 5400.
  const int64_t start = kind.intervalCode == 1 ? s0 - 3000 : kind.intervalCode == 3 ? s0 - 1800 : s0;
  if (chkLast == 1) return UpToNow(start, now, kind.intervalSeconds);
  if (selectTime > now) {
    // The hour has not ended yet: only the records already due.
    const int minute = LocalMinute(now, bias);
    // At minute 25 this gives two 10-minute records or no 30-minute record; hourly reads give
    // none.
    const int n = kind.intervalCode == 1 ? minute / 10 : kind.intervalCode == 3 ? minute / 30 : 0;
    return {start, n};
  }
  return {start, kind.intervalCode == 1 ? 6 : kind.intervalCode == 3 ? 2 : 1};
}

ReadPlan PlanLatest(int64_t selectTime) { return {Floor(selectTime, 600), 1}; }

ReadPlan PlanFrom(int intervalSetting, int64_t start, int64_t now) {
  return UpToNow(start, now, ReadKindForInterval(intervalSetting).intervalSeconds);
}

std::vector<ReadChunk> SplitIntoChunks(const ReadPlan& plan, int intervalSeconds) {
  std::vector<ReadChunk> chunks;
  if (plan.count <= 0) return chunks;
  // Rounds up: with M records per request, a count of M gives one chunk and M + 1 gives two.
  const int k = (plan.count - 1) / kMaxRecordsPerRequest + 1;
  for (int c = 0; c < k; ++c) {
    ReadChunk chunk;
    chunk.start = plan.start + static_cast<int64_t>(c) * kMaxRecordsPerRequest * intervalSeconds;
    chunk.count = std::min(plan.count - kMaxRecordsPerRequest * c, kMaxRecordsPerRequest);
    chunks.push_back(chunk);
  }
  return chunks;
}

ByteArray MakeReadDataBlock(const ReadChunk& chunk, int intervalCode) {
  // Start, count and code are written lowest byte first, with the start cut to 32 bits and the
  // count to 16.
  const uint32_t start = static_cast<uint32_t>(static_cast<int32_t>(chunk.start));
  const uint16_t count = static_cast<uint16_t>(chunk.count);
  const uint16_t code = static_cast<uint16_t>(intervalCode);
  return {static_cast<uint8_t>(start),       static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start >> 16),
          static_cast<uint8_t>(start >> 24), static_cast<uint8_t>(count),      static_cast<uint8_t>(count >> 8),
          static_cast<uint8_t>(code),        static_cast<uint8_t>(code >> 8)};
}

}  // namespace orvane
