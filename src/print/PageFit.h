#pragma once
// A printed document is laid out on the whole sheet, as the page frame
// measures it, with positions from the corner of the printable area. On a
// small sheet or with wide margins it can reach past that area, where the
// printer would cut it. Such a document is scaled down uniformly, keeping
// its proportions, until everything it draws lies inside the area; one
// that fits prints as laid out.
#include <optional>

#include "platform/RecordingSurface.h"
#include "platform/Replay.h"
#include "platform/TextMetrics.h"

namespace orvane {

// A fitted document keeps this far inside the area's edges, room for half
// of the widest pen.
inline constexpr double kFitAllowance = 30;

// The box that everything drawn covers: lines, boxes and circles by their
// geometry, texts by their size in `metrics`.
struct DrawnExtent {
  double left, top, right, bottom;
};
std::optional<DrawnExtent> ExtentOf(const platform::RecordingSurface& document, const platform::TextMetrics& metrics);

// Where a document covering `extent` goes on an area `width` x `height`
// twips: nullopt when it lies inside as it is; else scaled about the
// area's corner (moved too, only if it reaches above or left of it) to lie
// kFitAllowance inside every edge it would cross.
std::optional<platform::ReplayPlacement> FitPlacement(const DrawnExtent& extent, double width, double height);

// The document as it prints on that area: nullopt when it fits as laid
// out, else a copy scaled into it (pages, primitives and their states as
// recorded), measured with `metrics`.
std::optional<platform::RecordingSurface> FittedDocument(const platform::RecordingSurface& document,
                                                         const platform::TextMetrics& metrics, double width,
                                                         double height);

}  // namespace orvane
