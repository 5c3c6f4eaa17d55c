#pragma once
// Arithmetic of the collection requests: which records to ask a station for,
// and how to split them into READ_DATA requests of at most six records.
// Times are link times (seconds since 1970-01-01 00:00 UTC); `bias` is the
// time-zone bias in minutes (UTC = local + bias), used for local minutes.
#include <cstdint>
#include <vector>

#include "link/ByteArray.h"

namespace orvane {

constexpr int kMaxRecordsPerRequest = 6;

// Command and interval of the READ_DATA requests for one interval setting.
struct ReadKind {
  uint8_t command = 0x21;  // 0x21 (10-minute) or 0x2C (30/60-minute)
  int intervalCode = 1;    // DType of the records asked for: 1, 3 or 6
  int intervalSeconds = 600;
};

// Setting "0" (10 minutes), "1" (30) or "2" (60); any other value counts as "0".
ReadKind ReadKindForInterval(int intervalSetting);
// The "newest data" requests always ask for one 10-minute record.
ReadKind LatestReadKind();

// Records to ask one station for: `count` records from `start` on.
// `count` 0 means nothing to ask.
struct ReadPlan {
  int64_t start = 0;
  int count = 0;
};

// After the newest stored record (`lastStored`, whose DType is `storedDType`).
ReadPlan PlanAfterLastStored(int intervalSetting, int64_t lastStored, double storedDType, int64_t now, int bias);
// The hour that ends at `selectTime`; with `chkLast` 1 up to now.
ReadPlan PlanChosenHour(int intervalSetting, int chkLast, int64_t selectTime, int64_t now, int bias);
// The newest 10-minute record not after `selectTime`.
ReadPlan PlanLatest(int64_t selectTime);
// Every record from `start` (a record time of the interval) up to now.
ReadPlan PlanFrom(int intervalSetting, int64_t start, int64_t now);

struct ReadChunk {
  int64_t start = 0;
  int count = 0;
};

// Consecutive requests of at most six records each.
std::vector<ReadChunk> SplitIntoChunks(const ReadPlan& plan, int intervalSeconds);

// The 8-byte READ_DATA data block: start (32-bit), count and interval code
// (16-bit each), little-endian.
ByteArray MakeReadDataBlock(const ReadChunk& chunk, int intervalCode);

}  // namespace orvane
