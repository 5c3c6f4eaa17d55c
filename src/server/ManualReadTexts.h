#pragma once
// What a manual read says besides the link's own lines: the box of a read
// that found nothing to ask, the group's log lines of a station given up
// and of a read replaced while at work, and the status text at its end.
#include <cstdint>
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

// Logged when a manual read gives up station number `stationNo` (1..16):
// "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2, 未収集=2026/12/04 12:10:00".
std::string GiveUpLogText(int32_t stationNo, double from, IncompleteReason why);

// The status text at the end of a manual read that gave stations up:
// "手動収集終了 収集できなかったプルベット: 3-2(2026/12/04 12:10:00～), 1-1(…～)".
std::string ManualEndText(const std::vector<GivenUpStation>& givenUp);

}  // namespace orvane
