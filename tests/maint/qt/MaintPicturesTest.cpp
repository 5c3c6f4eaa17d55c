// Pictures of the maintenance windows with realistic content, written to
// the build folder for a person to look at: the wired collection while it
// runs and when it has ended, the ID writing from the menu and as the
// wizard's page, and the progress bar in its styles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ImageChecks.h"
#include "MaintWindowFixture.h"
#include "maint/qt/PictureBox.h"
#include "maint/qt/clsProgressBar.h"
#include "maint/qt/frmCableCollect.h"
#include "maint/qt/frmIDWrite.h"

namespace orvane {
namespace {

QString Png(const char* name) { return QString(ORVANE_BINARY_DIR) + "/" + name + ".png"; }

QImage Grab(QWidget& w) {
  w.adjustSize();
  w.show();
  QApplication::processEvents();
  return w.grab().toImage();
}

class MaintPictures : public test::MaintWindowFixture {
 protected:
  MaintPictures() : MaintWindowFixture({}, test::JstToUtc(2026, 12, 12, 14, 15)) {}
};

TEST_F(MaintPictures, WiredCollection) {
  frmCableCollect w(collector_.get(), &desktop_, nullptr, console_.get(), &timers_);
  w.optTimeRange[1]->click();
  w.cboTime->setCurrentText("13:00");
  w.cboComPort->setCurrentIndex(2);
  int records = 0;
  QImage running;
  w.followRecord = [&](double, bool) {
    if (++records == 8) running = Grab(w);
  };
  w.cmdRun->click();
  ASSERT_FALSE(running.isNull());
  EXPECT_TRUE(running.save(Png("maint_cable_collect_running")));
  const QImage done = Grab(w);
  EXPECT_TRUE(done.save(Png("maint_cable_collect_done")));
  // The bar is full: its colour fills the picture box but for the text.
  const QImage bar = w.picProgressBar->Picture();
  EXPECT_GT(test::CountPixels(bar, w.Progress.pBarColor().rgb()), bar.width() * bar.height() * 3 / 4);
}

// Opened, the window's bar stands at 0 % across its picture box: drawn
// again at the size the layout gave the box.
TEST_F(MaintPictures, WiredCollectionOpens) {
  frmCableCollect w(collector_.get(), &desktop_, nullptr, console_.get(), &timers_);
  const QImage window = Grab(w);
  EXPECT_TRUE(window.save(Png("maint_cable_collect_open")));
  const QImage& bar = w.picProgressBar->Picture();
  EXPECT_EQ(bar.size(), w.picProgressBar->size() - QSize(2, 2));
  EXPECT_EQ(w.Progress.pTarget(), w.picProgressBar);
  EXPECT_EQ(w.Progress.pValue(), 0);
  // The text "0%" in the middle; at the ends the white field, no bar.
  const QImage middle = bar.copy(bar.width() / 2 - 20, 0, 40, bar.height());
  EXPECT_LT(test::CountPixels(middle, QColor(Qt::white).rgb()), middle.width() * middle.height());
  for (int x : {0, bar.width() - 40})
    EXPECT_EQ(test::CountPixels(bar.copy(x, 0, 40, bar.height()), QColor(Qt::white).rgb()), 40 * bar.height()) << x;
}

TEST_F(MaintPictures, IdWriting) {
  {
    frmIDWrite w(collector_.get(), false, &desktop_, nullptr, console_.get(), &timers_);
    w.cboGroupName->setCurrentIndex(1);
    emit w.cboGroupName->activated(1);
    w.cboPluvetName->setCurrentIndex(4);
    emit w.cboPluvetName->activated(4);
    w.cboComPort->setCurrentIndex(2);
    emit w.cboComPort->activated(2);
    w.cmdWrite->click();
    EXPECT_TRUE(Grab(w).save(Png("maint_id_write_menu_done")));
  }
  auto* page = new frmIDWrite(collector_.get(), true, &desktop_, nullptr, console_.get(), &timers_);
  EXPECT_TRUE(Grab(*page).save(Png("maint_id_write_wizard")));
  page->cmdSkip->click();
  page->cmdWrite->click();  // station 2 of group 1: the console refuses nothing, but COM1 leads nowhere
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].text.rfind("COMポートのオープンに失敗しました。(COM= 1)\r\n", 0), 0u)
      << boxes_.boxes[0].text;
  EXPECT_TRUE(Grab(*page).save(Png("maint_id_write_wizard_failed")));
  delete page;
}

// Station and group names of any length leave the window at its size: the
// names are cut with "…" and shown whole in their tool tips.
TEST_F(MaintPictures, IdWritingWithLongNames) {
  const std::string longName = std::string(300, 'N');
  int shortWidth = 0, shortWizardWidth = 0;
  {
    frmIDWrite w(collector_.get(), false, &desktop_, nullptr, console_.get(), &timers_);
    shortWidth = Grab(w).width();
    auto* page = new frmIDWrite(collector_.get(), true, &desktop_, nullptr, console_.get(), &timers_);
    shortWizardWidth = Grab(*page).width();
    delete page;
  }
  Setting.Groups[2].Name = "北部観測網" + std::string(295, 'G');
  Setting.Groups[2].Pluvets[5].Name = longName;
  frmIDWrite w(collector_.get(), false, &desktop_, nullptr, console_.get(), &timers_);
  w.cboGroupName->setCurrentIndex(1);
  emit w.cboGroupName->activated(1);
  w.cboPluvetName->setCurrentIndex(4);
  emit w.cboPluvetName->activated(4);
  const QImage menu = Grab(w);
  EXPECT_TRUE(menu.save(Png("maint_id_write_long_names")));
  EXPECT_EQ(menu.width(), shortWidth);
  // The ID boxes show their box on every side: the right edge is drawn, not
  // lost in the white of the field.
  for (const QLabel* id : {w.lblGroupID, w.lblPluvetID}) {
    const QRect box = id->geometry();
    EXPECT_LT(qGray(menu.pixel(box.right(), box.center().y())), 230);
    EXPECT_LT(qGray(menu.pixel(box.center().x(), box.bottom())), 230);
    EXPECT_EQ(qGray(menu.pixel(box.center().x() + box.width() / 4, box.center().y() - box.height() / 4)), 255);
  }
  auto* page = new frmIDWrite(collector_.get(), true, &desktop_, nullptr, console_.get(), &timers_);
  for (int i = 0; i < 9; ++i) page->cmdSkip->click();  // to station 5 of group 2
  const QImage wizard = Grab(*page);
  EXPECT_TRUE(wizard.save(Png("maint_id_write_wizard_long_names")));
  EXPECT_EQ(wizard.width(), shortWizardWidth);
  EXPECT_EQ(page->lblPluvetName->text().toStdString(), longName);
  EXPECT_EQ(page->lblPluvetName->toolTip().toStdString(), longName);
  delete page;
}

TEST(ProgressBarPictures, StylesAndValues) {
  QImage strip(340, 5 * 30, QImage::Format_RGB32);
  strip.fill(Qt::lightGray);
  QPainter p(&strip);
  const int values[] = {0, 30, 46, 100, 60};
  for (int style = 0; style < 5; ++style) {
    PictureBox box;
    box.resize(320, 22);
    clsProgressBar bar;
    bar.setPTarget(&box);
    bar.setPBarStyle(style < 4 ? style : 0);
    bar.setPValue(values[style]);
    if (style == 4) bar.setPValueVisible(false);
    p.drawImage(10, 4 + style * 30, box.Picture());
  }
  p.end();
  EXPECT_TRUE(strip.save(Png("maint_progress_bars")));

  // Style 0 at 30 of 100: the left 30 % is the bar, the rest the background,
  // and the text where the bar covers it turns white.
  PictureBox box;
  box.resize(202, 22);  // a picture of 200 x 20 inside its edge
  clsProgressBar bar;
  bar.setPTarget(&box);
  bar.setPMax(100);
  bar.setPValue(30);
  const QImage image = box.Picture();
  EXPECT_EQ(bar.pBarColor().rgb(), image.pixel(5, 2));
  EXPECT_EQ(bar.pBackColor().rgb(), image.pixel(190, 2));
  bar.setPValue(50);  // the text "50%" straddles the bar's end
  const QImage half = box.Picture();
  EXPECT_GT(test::CountPixels(half.copy(0, 0, 100, 20), QColor(Qt::white).rgb()), 0);
  // Beyond the bar's end the text stands on the white field (its thin
  // strokes smoothed into it).
  const QImage rest = half.copy(100, 0, 100, 20);
  EXPECT_LT(test::CountPixels(rest, QColor(Qt::white).rgb()), rest.width() * rest.height());
}

// NOT (a XOR b) of two colours: what the not-XOR pen leaves.
QRgb NotXor(QColor a, QColor b) {
  return qRgb(~(a.red() ^ b.red()) & 0xFF, ~(a.green() ^ b.green()) & 0xFF, ~(a.blue() ^ b.blue()) & 0xFF);
}

// The bar as the window shows it, given other colours, style, maximum and
// unit: the grabbed widget has them at the bar's, the rest's and the
// text's places.
TEST(ProgressBarPictures, ABarGivenOtherColoursDrawsInThem) {
  PictureBox box;
  box.resize(200, 24);
  clsProgressBar bar;
  bar.setPTarget(&box);
  bar.setPMax(50);
  bar.setPBarStyle(ProgressBarModel::kRightToLeft);
  bar.setPValueVisible(false);
  bar.setPUnitString("件");
  EXPECT_EQ(bar.pMax(), 50);
  EXPECT_EQ(bar.pBarStyle(), ProgressBarModel::kRightToLeft);
  EXPECT_FALSE(bar.pValueVisible());
  EXPECT_EQ(bar.pUnitString(), "件");

  const QColor green(0, 128, 0);
  const QColor blue(0, 0, 255);
  bar.setPBackColor(Qt::white);
  bar.setPBarColor(green);
  bar.setPForeColor(blue);
  bar.setPValue(10);  // the right fifth
  EXPECT_TRUE(bar.mRefresh());
  EXPECT_EQ(bar.pBarColor(), green);
  QImage shown = box.grab().toImage();
  EXPECT_TRUE(shown.save(Png("maint_progress_bar_colours")));
  EXPECT_EQ(shown.pixel(190, 12), green.rgb());             // the bar
  EXPECT_EQ(shown.pixel(10, 12), QColor(Qt::white).rgb());  // the rest
  // The text "件" stands in the middle, on the white part: in the fore colour.
  EXPECT_GT(test::CountPixels(shown.copy(80, 2, 40, 20), blue.rgb()), 0);
  EXPECT_EQ(test::CountPixels(shown.copy(80, 2, 40, 20), green.rgb()), 0);

  // Another back colour: the not-XOR pen turns the bar into NOT (bar XOR
  // back) and the rest white.
  const QColor yellow(255, 255, 192);
  bar.setPBackColor(yellow);
  EXPECT_EQ(bar.pBackColor(), yellow);
  shown = box.grab().toImage();
  EXPECT_EQ(shown.pixel(190, 12), NotXor(green, yellow));
  EXPECT_EQ(shown.pixel(10, 12), QColor(Qt::white).rgb());
}

}  // namespace
}  // namespace orvane
