#pragma once
// Draws what a recording surface recorded onto another surface, primitive
// by primitive with the state each was drawn in, starting a new page on
// the target wherever the recording started one. A printed document is
// laid out on a recording first and replayed on the printer only when the
// whole of it was drawn.
#include "platform/DrawSurface.h"
#include "platform/RecordingSurface.h"

namespace orvane::platform {

void ReplayRecording(const RecordingSurface& recording, DrawSurface& target);

}  // namespace orvane::platform
