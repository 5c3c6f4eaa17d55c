// The main window's first status panel with texts short and long: a text
// that does not fit is drawn cut at its right end with "…", whole in the
// panel's tool tip, and drawn whole again once the window is wide enough;
// the window's status text is always the whole text. The status bar of a
// case that fails is written to the build folder (status_<case>.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "platform/qt/ElidedWidgets.h"
#include "server/ManualReadTexts.h"

namespace orvane {
namespace {

// The end of a manual read that gave up all eight stations of group 1.
std::string EightStationsGivenUp() {
  std::vector<GivenUpStation> givenUp;
  for (int32_t s = 0; s < 8; ++s) givenUp.push_back({0, s, test::LocalDate(2026, 12, 4, 12, 10)});
  return ManualEndText(givenUp);
}

struct StatusCase {
  const char* what;
  std::string text;
  bool widened;  // the window made wide enough for the whole text after it is shown
  bool cut;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.what; }

class StatusTexts : public test::MainWindowTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTexts, ShowTheWholeTextOrItsStartCutWithAnEllipsis) {
  const StatusCase& c = GetParam();
  test::UseFreshSettings(dir_.path());
  top_ = std::make_unique<frmTop>(nullptr, nullptr, &timers_);
  test::ShowLaidOut(*top_, 1280, 900);
  top_->SetStatusText(c.text);
  QApplication::processEvents();
  const QLabel* label = top_->StatusPanel(1);
  if (c.widened) {
    const int missing =
        label->fontMetrics().horizontalAdvance(QString::fromStdString(c.text)) - label->contentsRect().width();
    ASSERT_GT(missing, 0) << "the text fits already";
    top_->resize(top_->width() + missing + 20, top_->height());
    QApplication::processEvents();
  }
  const QImage bar = top_->statusBar()->grab().toImage();

  const QString whole = QString::fromStdString(c.text);
  EXPECT_EQ(top_->StatusText(), whole);
  EXPECT_EQ(label->text(), whole);
  const auto* elided = dynamic_cast<const platform::ElidedLabel*>(label);
  const QString shown = elided ? elided->ShownText() : label->text();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
  const QRect field(label->mapTo(top_->statusBar(), QPoint(0, 0)), label->size());
  EXPECT_TRUE(test::HasInk(bar, field, 0));
  if (c.cut) {
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), whole.size());
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    // Nothing drawn across the panel's end, next to the interval panel.
    const QRect end(field.right() - 1, field.top(), 2, field.height());
    EXPECT_FALSE(test::HasInk(bar, end, 0)) << "a glyph cut at the end of the panel";
    EXPECT_EQ(label->toolTip(), whole);
  } else {
    EXPECT_EQ(shown, whole);
    EXPECT_TRUE(label->toolTip().isEmpty()) << label->toolTip().toStdString();
  }
  // The picture of a case that failed, to look at; a build folder that
  // cannot be written fails nothing.
  if (HasFailure()) {
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/status_" + test::CaseName(c.what) + ".png";
    if (bar.save(QString::fromStdString(path))) std::cerr << "the status bar as drawn: " << path << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusTexts,
    ::testing::Values(StatusCase{"short", "[ResponseOK]レスポンスOK (グループ1 プルベット3)", false, false},
                      StatusCase{"eight stations given up", EightStationsGivenUp(), false, true},
                      StatusCase{"eight stations given up widened", EightStationsGivenUp(), true, false}),
    test::NameFrom(&StatusCase::what));

}  // namespace
}  // namespace orvane
