#include "print/PageFit.h"

#include <algorithm>

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;

DrawnExtent OpExtent(const DrawOp& op, const platform::TextMetrics& metrics) {
  switch (op.kind) {
    case DrawOpKind::Circle: return {op.x1 - op.x2, op.y1 - op.x2, op.x1 + op.x2, op.y1 + op.x2};
    case DrawOpKind::Text:
      return {op.x1, op.y1, op.x1 + metrics.TextWidth(op.font, op.text), op.y1 + metrics.TextHeight(op.font, op.text)};
    default: return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
  }
}

// The largest scale at which [low, high], scaled about 0 and moved right
// of 0 when it reaches before it, lies kFitAllowance inside the edges of
// [0, room] that it crosses; 1 when it lies inside as it is.
double AxisScale(double low, double high, double room) {
  if (low < 0) return (room - 2 * kFitAllowance) / (high - low);
  if (high > room) return (room - kFitAllowance) / high;
  return 1;
}

double AxisShift(double low, double scale) { return low < 0 ? kFitAllowance - low * scale : 0; }

}  // namespace

std::optional<DrawnExtent> ExtentOf(const platform::RecordingSurface& document, const platform::TextMetrics& metrics) {
  std::optional<DrawnExtent> all;
  for (const DrawOp& op : document.Ops()) {
    if (op.kind == DrawOpKind::Clear) continue;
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
  const double scale =
      std::min({1.0, AxisScale(extent.left, extent.right, width), AxisScale(extent.top, extent.bottom, height)});
  // An area too small for any scale: the document prints as laid out.
  if (!(scale > 0)) return std::nullopt;
  return platform::ReplayPlacement{scale, AxisShift(extent.left, scale), AxisShift(extent.top, scale)};
}

std::optional<platform::RecordingSurface> FittedDocument(const platform::RecordingSurface& document,
                                                         const platform::TextMetrics& metrics, double width,
                                                         double height) {
  const std::optional<DrawnExtent> extent = ExtentOf(document, metrics);
  if (!extent) return std::nullopt;
  const std::optional<platform::ReplayPlacement> placement = FitPlacement(*extent, width, height);
  if (!placement) return std::nullopt;
  std::optional<platform::RecordingSurface> fitted(std::in_place, document.Width(), document.Height(), metrics);
  fitted->SetPrinter(document.IsPrinter());
  platform::ReplayRecording(document, *fitted, *placement);
  return fitted;
}

}  // namespace orvane
