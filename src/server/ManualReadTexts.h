#pragma once
// What a manual read says besides the link's own lines: the box of a read
// that found nothing to ask.

namespace orvane {

// The box (icon Information) of a manual read with no record due.
inline constexpr const char* kNothingDueTitle = "手動収集";
inline constexpr const char* kNothingDueText = "収集する新しいデータはまだありません。";

}  // namespace orvane
