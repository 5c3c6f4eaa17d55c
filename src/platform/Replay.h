#pragma once
// Draws what a recording surface recorded onto another surface, primitive
// by primitive with the state each was drawn in, starting a new page on
// the target wherever the recording started one. A printed document is
// laid out on a recording first and replayed on the printer only when the
// whole of it was drawn.
#include "platform/DrawSurface.h"
#include "platform/RecordingSurface.h"

namespace orvane::platform {

// Where the recording lands on the target: every position scaled by
// `scale` from the target's corner, then moved by (dx, dy); radii and font
// sizes scale alike, pen widths (device pixels) stay.
struct ReplayPlacement {
  double scale = 1;
  double dx = 0;
  double dy = 0;
};

void ReplayRecording(const RecordingSurface& recording, DrawSurface& target, const ReplayPlacement& placement = {});

}  // namespace orvane::platform
