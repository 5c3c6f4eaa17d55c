#pragma once
// A drawing surface that draws nothing and remembers everything: each
// primitive with the state it was drawn in, as data for assertions and as a
// readable display list for golden files. Text metrics are fixed so the
// same drawing always gives the same list: a text is 10 twips per point
// and CP932 byte wide (90 twips per byte at 9 point) and 20 twips per point
// high (180 twips at 9 point). A page laid out for a printer records with
// the printer's metrics instead, and is replayed on it once complete.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/DrawSurface.h"
#include "platform/TextMetrics.h"

namespace orvane::platform {

enum class DrawOpKind { Clear, Line, Box, FilledBox, Circle, Text };

struct DrawOp {
  DrawOpKind kind = DrawOpKind::Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre (x1, y1), radius x2
  Color color = 0;
  int width = 1;
  platform::FillStyle fillStyle = platform::FillStyle::Transparent;
  Color fillColor = 0;
  std::string text;
  FontSpec font;
};

class RecordingSurface : public DrawSurface {
 public:
  RecordingSurface(double widthTwips, double heightTwips);
  // Measures texts with `metrics` (which must outlive the surface).
  RecordingSurface(double widthTwips, double heightTwips, const TextMetrics& metrics);

  double Width() const override { return width_; }
  double Height() const override { return height_; }
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;

  bool IsPrinter() const override { return printer_; }
  // Makes the surface stand for a printer page (new page, end, abort are
  // then recorded as text lines of the dump).
  void SetPrinter(bool on) { printer_ = on; }
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;

  const std::vector<DrawOp>& Ops() const { return ops_; }
  // Where each new page began: the index of its first primitive.
  std::vector<size_t> PageBreaks() const;
  void ClearOps() {
    ops_.clear();
    notes_.clear();
  }
  // One line per primitive, in drawing order.
  std::string Dump() const;
  static std::string DumpOp(const DrawOp& op);

 protected:
  void DoClear() override;
  void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
  void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) override;
  void DoCircle(double cx, double cy, double radius, const Pen& pen) override;
  void DoText(double x, double y, const std::string& text, Color color) override;

 private:
  DrawOp Make(DrawOpKind kind, const Pen& pen) const;
  void Note(const std::string& what);

  double width_;
  double height_;
  const TextMetrics* metrics_;  // the fixed metrics unless one is given
  bool printer_ = false;
  std::vector<DrawOp> ops_;
  std::vector<std::pair<size_t, std::string>> notes_;  // document events, by op index
};

}  // namespace orvane::platform
