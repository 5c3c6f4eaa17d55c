#pragma once
// Where the primitives of a recorded drawing stand, so that a layout is
// checked by its geometry (no text over a line or another text) rather
// than by pixels. Texts are measured with the recording's fixed metrics;
// an italic text leans right, at its top by a fifth of its height, as the
// slanted face of a device does, so its box is that much wider.
#include <algorithm>
#include <string>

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

}  // namespace orvane::test
