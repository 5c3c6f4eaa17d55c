/*
 * Checks the PDF print device: its A4 sheet in twips for each orientation, text measures from its
 * metrics, a recorded two-page document printed with the Japanese face embedded, no file before
 * anything prints, and an unwritable path failing with a reason that names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PdfTools.h"
#include "TestSupport.h"
#include "platform/qt/PdfPrintDevice.h"

namespace orvane::platform {
namespace {

using test::PdfFonts;
using test::PdfPageCount;
using test::PdfText;

TEST(PdfPrintDevice, SheetIsA4InTwipsWithTheOrientationApplied) {
  test::TempDir dir;
  PdfPrintDevice portrait(dir.file("p.pdf"));
  // At 1440 twips to the inch, 210 mm is 11905.5 twips and 297 mm is 16837.8.
  EXPECT_NEAR(portrait.SheetWidth(), 11905.5, 1);
  EXPECT_NEAR(portrait.SheetHeight(), 16837.8, 1);
  // Landscape swaps the two sides, and AskSetup hands back the orientation the device was given.
  PdfPrintDevice landscape(dir.file("l.pdf"), PrintSetup{1, PageOrientation::Landscape});
  EXPECT_NEAR(landscape.SheetWidth(), 16837.8, 1);
  EXPECT_NEAR(landscape.SheetHeight(), 11905.5, 1);
  ASSERT_TRUE(landscape.AskSetup());
  EXPECT_EQ(landscape.AskSetup()->orientation, PageOrientation::Landscape);
}

TEST(PdfPrintDevice, MeasuresTextsAsThePrinterDrawsThem) {
  test::TempDir dir;
  PdfPrintDevice pdf(dir.file("m.pdf"));
  FontSpec nine;
  // A 9-point line is about 180 twips high; a wider text measures wider.
  EXPECT_NEAR(pdf.Metrics().TextHeight(nine, ""), 180, 45);
  EXPECT_GT(pdf.Metrics().TextWidth(nine, "気温グラフ"), pdf.Metrics().TextWidth(nine, "気温"));
  FontSpec small = nine;
  // A 5-point copy of the same font must measure narrower than the default one.
  small.size = 5;
  EXPECT_LT(pdf.Metrics().TextWidth(small, "気温"), pdf.Metrics().TextWidth(nine, "気温"));
}

TEST(PdfPrintDevice, PrintsEachRecordedPageWithTheJapaneseFaceEmbedded) {
  test::TempDir dir;
  const std::string path = dir.file("doc.pdf");
  PdfPrintDevice pdf(path);
  // The recording takes the device's own sheet size and metrics, so its layout matches what the
  // PDF is drawn with.
  RecordingSurface doc(pdf.SheetWidth(), pdf.SheetHeight(), pdf.Metrics());
  doc.SetPrinter(true);
  doc.MoveTo(1200, 1700);
  doc.PrintLine("詳細日報");
  doc.SetDrawWidth(10);
  doc.Line(1200, 3000, 10000, 3000, Rgb(255, 0, 0));
  // NewPage starts the second page the file must hold.
  doc.NewPage();
  doc.MoveTo(1200, 1700);
  doc.PrintLine("Page 2");

  std::string error;
  ASSERT_TRUE(pdf.PrintRecording(doc, error)) << error;
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_NE(PdfText(path, 1).find("詳細日報"), std::string::npos);
  EXPECT_NE(PdfText(path, 2).find("Page 2"), std::string::npos);
  // The face's name must be in the file's font list, and no font may be left unembedded.
  EXPECT_NE(PdfFonts(path).find("IPAGothic"), std::string::npos) << PdfFonts(path);
  EXPECT_EQ(test::PdfFontsNotEmbedded(path), 0);
}

TEST(PdfPrintDevice, NothingIsWrittenBeforeADocumentPrints) {
  test::TempDir dir;
  const std::string path = dir.file("none.pdf");
  {
    PdfPrintDevice pdf(path);
    (void)pdf.AskSetup();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PdfPrintDevice, AnUnwritableFileIsAFailureWithItsReason) {
  test::TempDir dir;
  // The folder does not exist, so writing must fail, and the error must name the file.
  PdfPrintDevice pdf(dir.file("no/such/folder/doc.pdf"));
  RecordingSurface doc(pdf.SheetWidth(), pdf.SheetHeight(), pdf.Metrics());
  doc.Line(0, 0, 100, 100, 0);
  std::string error;
  EXPECT_FALSE(pdf.PrintRecording(doc, error));
  EXPECT_NE(error.find("doc.pdf"), std::string::npos) << error;
}

}  // namespace
}  // namespace orvane::platform
