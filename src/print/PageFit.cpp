/*
 * Decides how a recorded page reaches the paper. LayoutEnlargement gives the factor by which a
 * sheet is enlarged before layout: from the page kind, and for the three-site page from the row
 * height its text needs. FittedDocument measures what the recording draws with ExtentOf. It asks
 * FitPlacement for a uniform scale and offset that bring the drawing inside the printable area,
 * then replays the recording onto a new one with that placement.
 */
#include "print/PageFit.h"

#include <algorithm>
#include <cmath>

#include "print/PrintedPages.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;

DrawnExtent OpExtent(const DrawOp& op, const platform::TextMetrics& metrics) {
  switch (op.kind) {
    // A circle's x2 holds its radius, so its box is the centre minus and plus that radius in both
    // directions.
    case DrawOpKind::Circle: return {op.x1 - op.x2, op.y1 - op.x2, op.x1 + op.x2, op.y1 + op.x2};
    case DrawOpKind::Text:
      return {op.x1, op.y1, op.x1 + metrics.TextWidth(op.font, op.text), op.y1 + metrics.TextHeight(op.font, op.text)};
    default: return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
  }
}

}  // namespace

double LayoutEnlargement(const PageLayout& layout, double height) {
  // Zero, negative or NaN heights, and sheets already as high as A4 upright, stay at 1. Example: a
  // sheet 11906 twips high gives 16838 / 11906, about 1.41.
  if (layout.kind != PageKind::Graphs || !(height > 0) || height >= kA4UprightHeight) return 1;
  return kA4UprightHeight / height;
}

double LayoutEnlargement(const PageLayout& layout, const PrintSnapshot& snapshot, const platform::TextMetrics& metrics,
                         double points, double height) {
  double enlargement = LayoutEnlargement(layout, height);
  if (layout.kind == PageKind::ThreeSites && height > 0) {
    platform::FontSpec font;
    font.size = points;
    // An empty text's height at `points` is one row's line height. The result is the larger of the
    // two enlargements.
    const double needed = ThreeSiteHeightForRows(snapshot, metrics.TextHeight(font, ""));
    enlargement = std::max(enlargement, needed / height);
  }
  return enlargement;
}

std::optional<DrawnExtent> ExtentOf(const platform::RecordingSurface& document, const platform::TextMetrics& metrics) {
  std::optional<DrawnExtent> all;
  for (const DrawOp& op : document.Ops()) {
    if (op.kind == DrawOpKind::Clear) continue;
    // An empty line moves the print position and leaves nothing on paper.
    if (op.kind == DrawOpKind::Text && op.text.find_first_not_of(' ') == std::string::npos) continue;
    const DrawnExtent e = OpExtent(op, metrics);
    if (!all) {
      all = e;
      continue;
    }
    all->left = std::min(all->left, e.left);
    all->top = std::min(all->top, e.top);
    all->right = std::max(all->right, e.right);
    all->bottom = std::max(all->bottom, e.bottom);
  }
  return all;
}

std::optional<platform::ReplayPlacement> FitPlacement(const DrawnExtent& extent, double width, double height) {
  if (extent.left >= 0 && extent.top >= 0 && extent.right <= width && extent.bottom <= height) return std::nullopt;
  const double across = extent.right - extent.left;
  const double down = extent.bottom - extent.top;
  // Example: an area of 11000 x 16000 and an extent 12000 across and 15000 down give 10940 / 12000
  // = 0.912 and 15940 / 15000 = 1.063. The smaller, 0.912, wins, and the scaled width of 10940
  // leaves 30 at each side.
  const double scale = std::min((width - 2 * kFitAllowance) / across, (height - 2 * kFitAllowance) / down);
  // An area too small for any scale: the document prints as laid out.
  if (!(scale > 0) || !std::isfinite(scale)) return std::nullopt;
  return platform::ReplayPlacement{scale, (width - across * scale) / 2 - extent.left * scale,
                                   (height - down * scale) / 2 - extent.top * scale};
}

std::optional<platform::RecordingSurface> FittedDocument(const platform::RecordingSurface& document,
                                                         const platform::TextMetrics& metrics, double width,
                                                         double height) {
  const std::optional<DrawnExtent> extent = ExtentOf(document, metrics);
  if (!extent) return std::nullopt;
  const std::optional<platform::ReplayPlacement> placement = FitPlacement(*extent, width, height);
  if (!placement) return std::nullopt;
  // The copy keeps the recording's size and printer flag; only the replay placement moves and
  // scales its operations.
  std::optional<platform::RecordingSurface> fitted(std::in_place, document.Width(), document.Height(), metrics);
  fitted->SetPrinter(document.IsPrinter());
  platform::ReplayRecording(document, *fitted, *placement);
  return fitted;
}

}  // namespace orvane
