/*
 * Records drawing calls as DrawOp values in order, and page and document events as notes tied to
 * the number of ops recorded so far. Dump prints both as one text line each, with each note before
 * the op at its index, so tests can compare output as text. PageBreaks reads the op indices at
 * which new pages start.
 */
#include "platform/RecordingSurface.h"

#include <cmath>
#include <cstdio>

namespace orvane::platform {
namespace {

// Shortest readable form of a coordinate: whole numbers without a point,
// others with up to three decimals.
std::string Num(double v) {
  if (std::isnan(v)) return "nan";
  char buf[64];
  // Three decimals, then trailing zeros and a bare point are cut: 12.5 gives "12.500" then "12.5",
  // 100 gives "100", and -0.0004 rounds to "-0", which becomes "0".
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string Hex(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return buf;
}

std::string FillText(FillStyle style, Color fill) {
  return style == FillStyle::Solid ? "fill=" + Hex(fill) : "fill=none";
}

// One shared FixedTextMetrics serves every surface built without metrics.
const TextMetrics& FixedMetrics() {
  static const FixedTextMetrics metrics;
  return metrics;
}

}  // namespace

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips)
    : RecordingSurface(widthTwips, heightTwips, FixedMetrics()) {}

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips, const TextMetrics& metrics)
    : width_(widthTwips), height_(heightTwips), metrics_(&metrics) {}

double RecordingSurface::TextWidth(const std::string& text) const { return metrics_->TextWidth(Font(), text); }

double RecordingSurface::TextHeight(const std::string& text) const { return metrics_->TextHeight(Font(), text); }

std::vector<size_t> RecordingSurface::PageBreaks() const {
  std::vector<size_t> breaks;
  for (const auto& [at, what] : notes_) {
    // Each index is the count of ops recorded before the page started, which is the index of the
    // new page's first op.
    if (what == "newpage") breaks.push_back(at);
  }
  return breaks;
}

// Copies the pen's colour, width and fill into a new op; each drawing call then adds its
// coordinates.
DrawOp RecordingSurface::Make(DrawOpKind kind, const Pen& pen) const {
  DrawOp op;
  op.kind = kind;
  op.color = pen.color;
  op.width = pen.width;
  op.fillStyle = pen.fillStyle;
  op.fillColor = pen.fillColor;
  return op;
}

void RecordingSurface::DoClear() {
  DrawOp op;
  op.kind = DrawOpKind::Clear;
  ops_.push_back(op);
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  DrawOp op = Make(DrawOpKind::Line, pen);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops_.push_back(op);
}

void RecordingSurface::DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) {
  DrawOp op = Make(filled ? DrawOpKind::FilledBox : DrawOpKind::Box, pen);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops_.push_back(op);
}

void RecordingSurface::DoCircle(double cx, double cy, double radius, const Pen& pen) {
  DrawOp op = Make(DrawOpKind::Circle, pen);
  // A circle keeps its radius in x2; y2 is not set.
  op.x1 = cx, op.y1 = cy, op.x2 = radius;
  ops_.push_back(op);
}

void RecordingSurface::DoText(double x, double y, const std::string& text, Color color) {
  DrawOp op;
  op.kind = DrawOpKind::Text;
  op.x1 = x, op.y1 = y;
  op.color = color;
  op.text = text;
  // The font in force at the call is stored, so a later font change does not alter recorded text.
  op.font = Font();
  ops_.push_back(op);
}

// A note records the op count at this moment, so it is dumped before whatever op is recorded next.
void RecordingSurface::Note(const std::string& what) { notes_.emplace_back(ops_.size(), what); }
void RecordingSurface::NewPage() { Note("newpage"); }
void RecordingSurface::EndDoc() { Note("enddoc"); }
void RecordingSurface::KillDoc() { Note("killdoc"); }

std::string RecordingSurface::DumpOp(const DrawOp& op) {
  switch (op.kind) {
    case DrawOpKind::Clear: return "clear";
    case DrawOpKind::Line:
      return "line " + Num(op.x1) + "," + Num(op.y1) + " - " + Num(op.x2) + "," + Num(op.y2) + " " + Hex(op.color) +
             " w" + std::to_string(op.width);
    case DrawOpKind::Box:
      return "box " + Num(op.x1) + "," + Num(op.y1) + " - " + Num(op.x2) + "," + Num(op.y2) + " " + Hex(op.color) +
             " w" + std::to_string(op.width) + " " + FillText(op.fillStyle, op.fillColor);
    case DrawOpKind::FilledBox:
      return "boxfill " + Num(op.x1) + "," + Num(op.y1) + " - " + Num(op.x2) + "," + Num(op.y2) + " " + Hex(op.color) +
             " w" + std::to_string(op.width);
    case DrawOpKind::Circle:
      return "circle " + Num(op.x1) + "," + Num(op.y1) + " r" + Num(op.x2) + " " + Hex(op.color) + " w" +
             std::to_string(op.width) + " " + FillText(op.fillStyle, op.fillColor);
    case DrawOpKind::Text: {
      std::string style;
      if (op.font.bold) style += " bold";
      if (op.font.italic) style += " italic";
      if (op.font.underline) style += " underline";
      return "text " + Num(op.x1) + "," + Num(op.y1) + " " + Hex(op.color) + " \"" + op.font.name + "\" " +
             Num(op.font.size) + "pt" + style + " \"" + op.text + "\"";
    }
  }
  return "?";
}

std::string RecordingSurface::Dump() const {
  std::string out;
  size_t note = 0;
  // The loop runs one past the last op so that notes taken after it, such as enddoc, still print;
  // notes at the same index keep their order.
  for (size_t i = 0; i <= ops_.size(); ++i) {
    while (note < notes_.size() && notes_[note].first == i) out += notes_[note++].second + "\n";
    if (i < ops_.size()) out += DumpOp(ops_[i]) + "\n";
  }
  return out;
}

}  // namespace orvane::platform
