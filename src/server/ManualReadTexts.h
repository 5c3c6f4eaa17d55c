#pragma once
// What a manual read says besides the link's own lines: the box of a read
// that found nothing to ask, the group's log lines of a station given up
// and of a read replaced while at work, and the status text at its end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/SequenceSinks.h"
#include "server/ManualReadWatch.h"

namespace orvane {

// The box (icon Information) of a manual read with no record due.
inline constexpr const char* kNothingDueTitle = "手動収集";
inline constexpr const char* kNothingDueText = "収集する新しいデータはまだありません。";

// Logged in each group whose manual jobs a new manual request drops.
inline constexpr const char* kManualCancelText = "[ManualCancel]実行中の手動収集を中止しました。";

// Logged when a manual read gives up station number `stationNo` (1..16),
// from the first record its day files lack:
// "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2, 未収集=2026/12/04 12:10:00";
// without `from` (they lack none of what it was asked) only that it did
// not answer: "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2".
std::string GiveUpLogText(int32_t stationNo, std::optional<double> from, IncompleteReason why);

// The status text at the end of a manual read that gave stations up, with
// how many: "手動収集終了 収集できなかったプルベット(2台): 3-2(2026/12/04
// 12:10:00～), 1-1(応答なし)" (a station that lacks nothing it was asked for
// is named with why it was given up).
std::string ManualEndText(const std::vector<GivenUpStation>& givenUp);

}  // namespace orvane
