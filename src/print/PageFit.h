#pragma once
// A printed document is laid out on the whole sheet, as the page frame
// measures it, with positions from the corner of the printable area. On a
// small sheet or with wide margins it can reach past that area, where the
// printer would cut it. Such a document is scaled down uniformly, keeping
// its proportions, until everything it draws lies inside the area; one
// that fits prints as laid out.
//
// A page of graph cells shares the sheet's height out among its cells; on a
// sheet across or a small sheet that share leaves a plot too low for its
// axis numbers and a wind rose too small for its labels. Such a page is
// laid out on the sheet enlarged, keeping its proportions, until it is as
// high as an A4 sheet upright (the paper whose share keeps every label
// clear), and is then scaled down onto the paper as a whole.
#include <optional>

#include "platform/RecordingSurface.h"
#include "platform/Replay.h"
#include "platform/TextMetrics.h"
#include "print/PageLayout.h"

namespace orvane {

// The height of an A4 sheet upright, in twips.
inline constexpr double kA4UprightHeight = 16838;

// How much larger than a sheet `height` twips high the page of `layout` is
// laid out: 1 for every page but graph cells on a sheet lower than A4
// upright.
double LayoutEnlargement(const PageLayout& layout, double height);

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
