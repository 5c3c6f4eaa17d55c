/*
 * Checks what RecordingSurface records and where it leaves its state. Drawing calls move the
 * current position, and text is measured per CP932 byte at ten units per point. Each primitive's
 * Dump line carries the width, fill and font it was drawn in, and printer page events are logged
 * in order.
 */
#include <gtest/gtest.h>

#include "platform/FontSubstitution.h"
#include "platform/RecordingSurface.h"

namespace orvane::platform {
namespace {

TEST(RecordingSurface, PrimitivesLeaveThePositionWhereVbLeavesIt) {
  RecordingSurface s(9000, 3000);
  s.Line(10, 20, 30, 40, Rgb(1, 2, 3));
  EXPECT_EQ(s.CurrentX(), 30);
  EXPECT_EQ(s.CurrentY(), 40);
  s.LineTo(50, 60);  // from the current position, in ForeColor
  // LineTo starts at the end that Line left, so its x1 is 30.
  EXPECT_EQ(s.Ops().back().x1, 30);
  EXPECT_EQ(s.Ops().back().color, s.ForeColor());
  s.Circle(100, 200, 15, 0);
  EXPECT_EQ(s.CurrentX(), 100);
  EXPECT_EQ(s.CurrentY(), 200);
  s.FilledBox(1, 2, 3, 4, 0);
  EXPECT_EQ(s.CurrentX(), 3);
  EXPECT_EQ(s.CurrentY(), 4);
  s.Cls();
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_EQ(s.CurrentY(), 0);
}

TEST(RecordingSurface, PrintAdvancesAlongTheLineAndPrintLineStartsTheNext) {
  RecordingSurface s(9000, 3000);
  s.MoveTo(1000, 500);
  s.Print("ab");  // 2 bytes at 9 point
  // At 9 point each byte is 90 wide, so two bytes move X from 1000 to 1180.
  EXPECT_EQ(s.CurrentX(), 1000 + 2 * 90);
  EXPECT_EQ(s.CurrentY(), 500);
  s.PrintLine("気温");  // 4 bytes
  // PrintLine sends X back to 0, not to the 1000 the line started at, and moves Y down one
  // 180-high line.
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_EQ(s.CurrentY(), 500 + 180);
}

TEST(RecordingSurface, TextMetricsFollowFontSizeAndCp932Bytes) {
  RecordingSurface s(100, 100);
  s.SetFontSize(9);
  // The width counts CP932 bytes: one for the digit and two for the second character, 3 × 90, not
  // the UTF-8 length of 4.
  EXPECT_EQ(s.TextWidth("1時"), 3 * 90);
  EXPECT_EQ(s.TextHeight("x"), 180);
  s.SetFontSize(5);
  EXPECT_EQ(s.TextWidth("1時"), 3 * 50);
}

TEST(RecordingSurface, EveryPrimitiveCarriesTheStateItWasDrawnIn) {
  RecordingSurface s(100, 100);
  s.SetDrawWidth(10);
  s.SetFillStyle(FillStyle::Solid);
  s.SetFillColor(Rgb(0, 0, 255));
  s.Circle(1, 2, 30, Rgb(255, 0, 0));
  s.SetFillStyle(FillStyle::Transparent);
  s.Box(0, 0, 10, 10, 0);
  s.SetFontBold(true);
  s.SetForeColor(Rgb(105, 105, 105));
  s.MoveTo(5, 6);
  s.Print("題");
  // The box shows fill=none although the fill colour is still blue, and it keeps width 10. The
  // text carries the default face and 9 point size.
  EXPECT_EQ(s.Dump(),
            "circle 1,2 r30 #FF0000 w10 fill=#0000FF\n"
            "box 0,0 - 10,10 #000000 w10 fill=none\n"
            "text 5,6 #696969 \"ＭＳ ゴシック\" 9pt bold \"題\"\n");
}

TEST(RecordingSurface, DrawWidthBelowOneDrawsAsOne) {
  RecordingSurface s(100, 100);
  s.SetDrawWidth(0);
  EXPECT_EQ(s.DrawWidth(), 1);
}

TEST(RecordingSurface, PrinterDocumentEventsAppearInTheDump) {
  RecordingSurface s(11000, 16000);
  s.SetPrinter(true);
  EXPECT_TRUE(s.IsPrinter());
  s.Line(0, 0, 1, 1, 0);
  s.NewPage();
  s.Line(0, 0, 2, 2, 0);
  s.EndDoc();
  EXPECT_EQ(s.Dump(), "line 0,0 - 1,1 #000000 w1\nnewpage\nline 0,0 - 2,2 #000000 w1\nenddoc\n");
}

TEST(FontSubstitution, WindowsFacesMapToInstalledJapaneseFaces) {
  EXPECT_EQ(SubstituteFontFamily("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(SubstituteFontFamily("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(SubstituteFontFamily("DejaVu Sans"), "DejaVu Sans");
}

TEST(Colors, ComponentsPackAsVbRgb) {
  EXPECT_EQ(Rgb(255, 0, 0), 255);
  // Red packs into the low byte and blue into the third, so Rgb(0,0,255) is 255 × 65536.
  EXPECT_EQ(Rgb(0, 0, 255), 65536 * 255);
  EXPECT_EQ(RedOf(Rgb(1, 2, 3)), 1);
  EXPECT_EQ(GreenOf(Rgb(1, 2, 3)), 2);
  EXPECT_EQ(BlueOf(Rgb(1, 2, 3)), 3);
}

}  // namespace
}  // namespace orvane::platform
