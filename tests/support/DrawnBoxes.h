#pragma once
// Where the primitives of a recorded drawing stand, so that a layout is
// checked by its geometry (no text over a line or another text) rather
// than by pixels. Texts are measured with the recording's fixed metrics;
// an italic text leans right, at its top by a fifth of its height, as the
// slanted face of a device does, so its box is that much wider.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/RecordingSurface.h"
#include "platform/TextMetrics.h"

namespace orvane::test {

struct Box {
  double left, top, right, bottom;
};

inline Box DrawnBox(const platform::DrawOp& op) {
  using platform::DrawOpKind;
  static const platform::FixedTextMetrics metrics;
  switch (op.kind) {
    case DrawOpKind::Text: {
      const double height = metrics.TextHeight(op.font, op.text);
      const double lean = op.font.italic ? height / 5 : 0;
      return {op.x1, op.y1, op.x1 + metrics.TextWidth(op.font, op.text) + lean, op.y1 + height};
    }
    case DrawOpKind::Circle: return {op.x1 - op.x2, op.y1 - op.x2, op.x1 + op.x2, op.y1 + op.x2};
    default: return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
  }
}

// The boxes share some area, or come closer than `clearance`.
inline bool Overlap(const Box& a, const Box& b, double clearance = 0) {
  return a.left < b.right + clearance && b.left < a.right + clearance && a.top < b.bottom + clearance &&
         b.top < a.bottom + clearance;
}

inline std::string Describe(const Box& b) {
  return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
         std::to_string(b.bottom) + ")";
}

// The segment from (x1, y1) to (x2, y2) passes inside the box (running
// along its edge or touching a corner is not inside).
inline bool SegmentEnters(double x1, double y1, double x2, double y2, const Box& b) {
  double from = 0;
  double to = 1;
  const double step[4] = {x1 - x2, x2 - x1, y1 - y2, y2 - y1};
  const double room[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (step[i] == 0) {
      if (room[i] <= 0) return false;
      continue;
    }
    const double t = room[i] / step[i];
    if (step[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
  }
  return from < to || (x1 == x2 && y1 == y2);
}

// A stroke of `op` (a line, a side of a box outline, a circle) passes
// inside the box.
inline bool StrokeEnters(const platform::DrawOp& op, const Box& b) {
  using platform::DrawOpKind;
  switch (op.kind) {
    case DrawOpKind::Line: return SegmentEnters(op.x1, op.y1, op.x2, op.y2, b);
    case DrawOpKind::Box:
      return SegmentEnters(op.x1, op.y1, op.x2, op.y1, b) || SegmentEnters(op.x2, op.y1, op.x2, op.y2, b) ||
             SegmentEnters(op.x2, op.y2, op.x1, op.y2, b) || SegmentEnters(op.x1, op.y2, op.x1, op.y1, b);
    case DrawOpKind::Circle: {
      // The disc (markers are filled) against the box.
      const double dx = op.x1 - std::clamp(op.x1, b.left, b.right);
      const double dy = op.y1 - std::clamp(op.y1, b.top, b.bottom);
      return dx * dx + dy * dy < op.x2 * op.x2;
    }
    default: return false;
  }
}

// Where a text puts ink: its box without the blanks that pad it on either
// side (right-aligned numbers are padded with leading blanks).
inline Box InkBox(const platform::DrawOp& op) {
  static const platform::FixedTextMetrics metrics;
  const size_t first = op.text.find_first_not_of(' ');
  if (op.kind != platform::DrawOpKind::Text || first == std::string::npos) return DrawnBox(op);
  platform::DrawOp ink = op;
  ink.text = op.text.substr(first, op.text.find_last_not_of(' ') + 1 - first);
  ink.x1 += metrics.TextWidth(op.font, op.text.substr(0, first));
  return DrawnBox(ink);
}

// Lines of text set one text height apart touch; on a page scaled to fit,
// rounding can make them share a sliver this thin, which is no overlap.
inline constexpr double kTouch = 1e-6;

// Two ink boxes that share no more than a corner, at most `share` of the
// lower text's height across and down.
inline bool CornersOnly(const Box& a, const Box& b, double share) {
  const double reach = share * std::min(a.bottom - a.top, b.bottom - b.top);
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across <= reach && down <= reach;
}

// Every place where the ink of a text of `ops` meets another text's or a
// stroke: the two primitives, one pair a line. Filled boxes are
// backgrounds and count for nothing. With `cornerShare`, two texts whose
// boxes share only a corner that small (CornersOnly) do not meet: the
// glyphs never reach the corners of their boxes. With `clearShare`, a text
// also meets what comes closer to its ink than that share of its height
// (a text that fills its cell to a hair reads as touching the rules).
inline std::vector<std::string> TextClashes(const std::vector<platform::DrawOp>& ops, double cornerShare = 0,
                                            double clearShare = 0) {
  using platform::DrawOpKind;
  using platform::RecordingSurface;
  std::vector<std::string> clashes;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != DrawOpKind::Text || ops[i].text.find_first_not_of(' ') == std::string::npos) continue;
    const Box ink = InkBox(ops[i]);
    const double clear = clearShare * (ink.bottom - ink.top);
    const Box t{ink.left - clear, ink.top - clear, ink.right + clear, ink.bottom + clear};
    for (size_t j = 0; j < ops.size(); ++j) {
      const platform::DrawOp& other = ops[j];
      const bool meets = other.kind == DrawOpKind::Text
                             ? j > i && other.text.find_first_not_of(' ') != std::string::npos &&
                                   Overlap(t, InkBox(other), -kTouch) &&
                                   !(cornerShare > 0 && CornersOnly(ink, InkBox(other), cornerShare))
                             : StrokeEnters(other, t);
      if (meets) clashes.push_back(RecordingSurface::DumpOp(ops[i]) + "  /  " + RecordingSurface::DumpOp(other));
    }
  }
  return clashes;
}

}  // namespace orvane::test
