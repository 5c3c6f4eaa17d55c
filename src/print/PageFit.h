#pragma once
// A printed document is laid out on the whole sheet, as the page frame
// measures it, with positions from the corner of the printable area. On a
// small sheet or with wide margins it can reach past that area, where the
// printer would cut it. Such a document is scaled uniformly, keeping its
// proportions, to the largest size at which everything it draws lies
// inside the area, and centred there: it fills the area in one direction,
// rather than keeping the laid-out sheet's margins inside the printer's
// own. One that fits prints as laid out.
//
// A page of graph cells shares the sheet's height out among its cells; on a
// sheet across or a small sheet that share leaves a plot too low for its
// axis numbers and a wind rose too small for its labels. Such a page is
// laid out on the sheet enlarged, keeping its proportions, until it is as
// high as an A4 sheet upright (the paper whose share keeps every label
// clear), and is then scaled onto the paper as a whole. The three-site
// table beside its graph shares the height below its header out among its
// rows; on a low sheet it is laid out on a sheet enlarged until every row
// is as high as its text.
#include <optional>

#include "platform/RecordingSurface.h"
#include "platform/Replay.h"
#include "platform/TextMetrics.h"
#include "print/PageLayout.h"
#include "print/PrintSnapshot.h"

namespace orvane {

// The height of an A4 sheet upright, in twips.
inline constexpr double kA4UprightHeight = 16838;

// How much larger than a sheet `height` twips high the page of `layout` is
// laid out: 1 for every page but graph cells on a sheet lower than A4
// upright.
double LayoutEnlargement(const PageLayout& layout, double height);

// The same for the page as `snapshot` fills it, its texts measured with
// `metrics` at `points`: also enlarged as far as the three-site table
// beside its graph needs for rows as high as their text.
double LayoutEnlargement(const PageLayout& layout, const PrintSnapshot& snapshot, const platform::TextMetrics& metrics,
                         double points, double height);

// A fitted document keeps this far inside the area's edges, room for half
// of the widest pen.
inline constexpr double kFitAllowance = 30;

// The box that everything drawn covers: lines, boxes and circles by their
// geometry, texts by their size in `metrics` (a text of blanks alone, an
// empty line, draws nothing).
struct DrawnExtent {
  double left, top, right, bottom;
};
std::optional<DrawnExtent> ExtentOf(const platform::RecordingSurface& document, const platform::TextMetrics& metrics);

// Where a document covering `extent` goes on an area `width` x `height`
// twips: nullopt when it lies inside as it is; else scaled to the largest
// size at which it lies kFitAllowance inside the area's edges, and centred
// on the area.
std::optional<platform::ReplayPlacement> FitPlacement(const DrawnExtent& extent, double width, double height);

// The document as it prints on that area: nullopt when it fits as laid
// out, else a copy scaled into it (pages, primitives and their states as
// recorded), measured with `metrics`.
std::optional<platform::RecordingSurface> FittedDocument(const platform::RecordingSurface& document,
                                                         const platform::TextMetrics& metrics, double width,
                                                         double height);

}  // namespace orvane
