/*
 * Checks that RecordingSurface measures text with the TextMetrics it is given, and that
 * ReplayRecording reproduces the drawing, drawing state and page breaks of one recording surface
 * on another.
 */
#include <gtest/gtest.h>

#include "platform/Replay.h"

namespace orvane::platform {
namespace {

// Doubles every width so a test can tell which metrics measured.
class WideMetrics final : public TextMetrics {
 public:
  // Doubling the width and adding 1 to the height makes it visible which metrics were used.
  double TextWidth(const FontSpec& f, const std::string& t) const override { return 2 * fixed_.TextWidth(f, t); }
  double TextHeight(const FontSpec& f, const std::string& t) const override { return fixed_.TextHeight(f, t) + 1; }

 private:
  FixedTextMetrics fixed_;
};

TEST(RecordingSurface, MeasuresWithTheMetricsItIsGiven) {
  WideMetrics wide;
  RecordingSurface s(100, 100, wide);
  // "ab" is 2 × 90 at 9 point, doubled to 360.
  EXPECT_EQ(s.TextWidth("ab"), 2 * 2 * 90);
  // The fixed height of 180 plus 1, even for empty text.
  EXPECT_EQ(s.TextHeight(""), 181);
  s.PrintLine("x");
  // PrintLine advances Y by the height from the given metrics.
  EXPECT_EQ(s.CurrentY(), 181);
}

TEST(Replay, GivesTheSameDrawingAndPagesOnAnotherSurface) {
  RecordingSurface page(11906, 16838);
  page.SetPrinter(true);
  page.SetDrawWidth(10);
  page.Line(0, 0, 100, 100, Rgb(255, 0, 0));
  page.SetFillStyle(FillStyle::Solid);
  page.SetFillColor(Rgb(255, 255, 0));
  page.Circle(50, 60, 20, Rgb(0, 0, 128));
  page.SetFillStyle(FillStyle::Transparent);
  page.Box(1, 2, 3, 4, 0);
  page.NewPage();
  page.FilledBox(5, 6, 7, 8, Rgb(34, 221, 34));
  page.SetFontSize(10);
  page.SetFontItalic(true);
  page.SetForeColor(Rgb(128, 0, 128));
  page.MoveTo(300, 400);
  page.Print("-24h");
  page.SetFontSize(8);
  page.SetFontBold(true);
  page.SetFontItalic(false);
  // Font changes right before Print and PrintLine must be replayed before each, or the text lines
  // of the two dumps differ.
  page.PrintLine("0h");

  RecordingSurface printer(11906, 16838);
  printer.SetPrinter(true);
  ReplayRecording(page, printer);
  EXPECT_EQ(printer.Dump(), page.Dump());
  // Line, circle and box come before NewPage, so the break falls at op index 3.
  EXPECT_EQ(printer.PageBreaks(), std::vector<size_t>{3});
}

TEST(Replay, NothingRecordedDrawsNothing) {
  RecordingSurface empty(100, 100);
  RecordingSurface target(100, 100);
  ReplayRecording(empty, target);
  EXPECT_TRUE(target.Ops().empty());
}

}  // namespace
}  // namespace orvane::platform
