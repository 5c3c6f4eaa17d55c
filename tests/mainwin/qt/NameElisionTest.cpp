// Every list, box and label that shows a group or station name, with names
// of 300 characters: each shows the start of the name cut after a whole
// character with "…", nothing drawn across the end of its text field, and
// the whole name in its tool tip. Each window is written to the build folder
// (elided_<case>.png) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "CaseNames.h"
#include "CollectorWindowsFixture.h"
#include "ImageChecks.h"
#include "WindowSetup.h"
#include "app/WizardMode.h"
#include "maint/qt/frmIDWrite.h"
#include "platform/qt/ElidedWidgets.h"
#include "server/qt/frmCollectWindow.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmManualCollect.h"
#include "setup/qt/frmChannelSetup.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmPluvetInfo.h"
#include "setup/qt/frmRevise.h"

namespace orvane {
namespace {

// A name of 300 characters made of `piece` over and over.
std::string LongName(const char* piece) {
  // The pieces are all single-unit characters in a QString, so size() counts characters here. The
  // loop adds whole pieces until it reaches at least 300, and left(300) trims any overshoot.
  QString name;
  while (name.size() < 300) name += QString::fromUtf8(piece);
  return name.left(300).toStdString();
}

// The 10-character piece repeats exactly 30 times, which gives 300 characters with no trimming.
const std::string kGroup = LongName("本庁舎観測網グループ");
// The 7-character piece needs 43 repeats to reach 301 characters, so left(300) drops the last one
// and the name ends partway through a piece.
const std::string kStation = LongName("中央公園観測点");

// What a box shows of its name, and the field its text is drawn in (in the
// box's own pixels).
struct ShownName {
  // The text as drawn: the elided form with its "…" where the widget elides, otherwise its plain
  // text.
  QString text;
  // The rectangle the text must fit in and is checked for ink, in the box's own pixel coordinates.
  QRect field;
  QString tip;
};

// Builds the same frame option the line edit paints with, counting the style's frame width only
// when the edit has a frame, and asks the style for the contents rectangle in the edit's own
// coordinates.
QRect LineEditField(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
}

// An ElidedLineEdit reports the text it actually draws, whereas a plain edit reports its whole
// text. The offset moves the field into the coordinates of an enclosing widget.
ShownName LineEditShows(const QLineEdit* edit, QPoint offset) {
  QString text = edit->text();
  if (const auto* elided = dynamic_cast<const platform::ElidedLineEdit*>(edit)) text = elided->ShownText();
  return {text, LineEditField(edit).translated(offset), edit->toolTip()};
}

// A combo is checked first. An editable combo is measured through its line edit, shifted by that
// edit's position inside the combo. A non-editable combo gets its edit-field rectangle from the
// style.
ShownName ShownIn(const QWidget* box) {
  if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
    if (const QLineEdit* field = combo->lineEdit()) return LineEditShows(field, field->pos());
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const auto* elided = dynamic_cast<const platform::ElidedComboBox*>(combo);
    return {elided ? elided->ShownText() : combo->currentText(), field, combo->toolTip()};
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return LineEditShows(edit, QPoint());
  if (const auto* label = qobject_cast<const QLabel*>(box)) {
    const auto* elided = dynamic_cast<const platform::ElidedLabel*>(label);
    return {elided ? elided->ShownText() : label->text(), label->contentsRect(), label->toolTip()};
  }
  // A non-fatal failure. The empty result then also fails the test's checks, because its text
  // cannot end with "…".
  ADD_FAILURE() << "no name box: " << box->metaObject()->className();
  return {};
}

// Declared ahead so that NameBox's opener can take a LongNames reference.
class LongNames;

struct NameBox {
  const char* what;
  // Opens the window and gives the box.
  std::function<QWidget*(LongNames&)> open;
  // Chooses whether the test expects kStation or kGroup as the whole name.
  bool station;  // shows the station's name, else the group's
};

// Lets gtest print a case by its description rather than as raw bytes.
void PrintTo(const NameBox& box, std::ostream* out) { *out << box.what; }

// The using-declarations make the base fixture's protected members public, so the opener lambdas
// written outside the class can reach them.
class LongNames : public test::CollectorWindowsTest, public ::testing::WithParamInterface<NameBox> {
 public:
  // What the cases' openers use.
  using CollectorWindowsTest::collector;
  using CollectorWindowsTest::net;
  using CollectorWindowsTest::NowLocal;
  using CollectorWindowsTest::server;
  using CollectorWindowsTest::setup;
  using CollectorWindowsTest::timers;

  // The font is set and the long names are stored before OpenWindows, so every window is built
  // with both. The setup windows are created last, with the collector that OpenWindows provides.
  void SetUp() override {
    CollectorWindowsTest::SetUp();
    // Restored in TearDown so that later tests see the application font they started with.
    savedFont_ = QApplication::font();
    // A fixed face and size make the measured text widths, and therefore where the names are cut,
    // the same on every run.
    QApplication::setFont(QFont("IPAGothic", 9));
    Setting.RunFirst = 0;
    Setting.Groups[1].Name = kGroup;
    Setting.Groups[1].Pluvets[1].Name = kStation;
    OpenWindows();
    SetupHost host;
    host.collector = collector.get();
    setup = std::make_unique<SetupWindows>(host);
  }
  // The kept window is destroyed first, while the collector and server it was built on still
  // exist. The font is then restored before the base teardown.
  void TearDown() override {
    window.reset();
    QApplication::setFont(savedFont_);
    CollectorWindowsTest::TearDown();
  }

  // The main window as the operator has it.
  frmTop& Top() {
    // Lays out and shows the main window at 1280×900, so its lists get the widths the test
    // expects.
    test::ShowLaidOut(*top, 1280, 900);
    return *top;
  }
  // `w` kept open until the test ends.
  template <typename W>
  W& Keep(W* w) {
    // Takes ownership, deleting any window kept before, and returns the window so the opener can
    // pick one of its boxes.
    window.reset(w);
    return *w;
  }

  // Holds at most one window at a time, and it is destroyed in TearDown.
  std::unique_ptr<QWidget> window;

 private:
  QFont savedFont_;
};

TEST_P(LongNames, ShowTheirStartCutWithAnEllipsis) {
  const NameBox& c = GetParam();
  QWidget* box = c.open(*this);
  ASSERT_NE(box, nullptr);
  QWidget* shownWindow = box->window();
  // The main window is already shown by Top(). Any other window is sized to its layout and then
  // shown.
  if (shownWindow != top.get()) {
    shownWindow->adjustSize();
    shownWindow->show();
  }
  // Lets the pending show and layout events run, so the grab sees the final geometry.
  QApplication::processEvents();
  const QImage picture = shownWindow->grab().toImage();
  // The picture covers the whole window and is written for a person to look at. Only the save
  // itself is checked.
  const std::string path = std::string(ORVANE_BINARY_DIR) + "/elided_" + test::CaseName(c.what) + ".png";
  EXPECT_TRUE(picture.save(QString::fromStdString(path))) << path;

  // The box is grabbed on its own, so the image uses the same coordinates as the field.
  const QImage image = box->grab().toImage();
  const ShownName shown = ShownIn(box);
  const QString whole = QString::fromStdString(c.station ? kStation : kGroup);
  EXPECT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
  // The start of the name, whole characters up to the "…".
  const QString kept = shown.text.chopped(1);
  // Requiring at least four kept characters rules out a name cut down to almost nothing.
  EXPECT_GE(kept.size(), 4) << kept.toStdString();
  EXPECT_TRUE(whole.startsWith(kept)) << kept.toStdString();
  // The shown text, measured in the box's own font, must fit within the field's width.
  EXPECT_LE(box->fontMetrics().horizontalAdvance(shown.text), shown.field.width());
  // Drawn, and no glyph cut at the end of the field.
  EXPECT_TRUE(test::HasInk(image, shown.field, 0));
  // A strip covering the field's two rightmost pixel columns. For a field spanning x 4 to 203,
  // right() is 203 and the strip covers x 202 to 203. Any ink there means a glyph runs past the
  // end of the field.
  const QRect end(shown.field.right() - 1, shown.field.top(), 2, shown.field.height());
  EXPECT_FALSE(test::HasInk(image, end, 0)) << "something drawn across the end of the field";
  // The tool tip must hold the whole 300-character name, not the elided text.
  EXPECT_EQ(shown.tip.toStdString(), whole.toStdString());
}

// The first group (and its first station) is the one shown wherever a
// window opens on the first entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongNames,
    ::testing::Values(
        NameBox{"main window group list", [](LongNames& t) -> QWidget* { return t.Top().GroupList(); }, false},
        NameBox{"main window station list", [](LongNames& t) -> QWidget* { return t.Top().StationList(); }, true},
        NameBox{"three sites group list",
                [](LongNames& t) -> QWidget* { return test::OpenThreeSites(t.Top(), 1).GroupList(0); }, false},
        NameBox{"three sites station list",
                [](LongNames& t) -> QWidget* { return test::OpenThreeSites(t.Top(), 1).StationList(0); }, true},
        NameBox{"communication test group list",
                [](LongNames& t) -> QWidget* {
                  // Each opener builds a fresh window, so the group case and the station case each
                  // get their own instance.
                  return t.Keep(new frmComTest(*t.collector, *t.server, false)).cboGroupName;
                },
                false},
        NameBox{"communication test station list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmComTest(*t.collector, *t.server, false)).cboPluvetName;
                },
                true},
        NameBox{"manual collection group list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmManualCollect(*t.collector, t.NowLocal())).panel->cboGroup;
                },
                false},
        NameBox{"manual collection station list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmManualCollect(*t.collector, t.NowLocal())).panel->cboPluvet;
                },
                true},
        NameBox{"collection window group list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmCollectWindow(*t.collector, *t.server, t.NowLocal())).panel->cboGroup;
                },
                false},
        NameBox{"collection window station list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmCollectWindow(*t.collector, *t.server, t.NowLocal())).panel->cboPluvet;
                },
                true},
        NameBox{
            "ID writing group list",
            [](LongNames& t) -> QWidget* {
              return t.Keep(new frmIDWrite(t.collector.get(), false, nullptr, nullptr, &t.net, &t.timers)).cboGroupName;
            },
            false},
        NameBox{"ID writing station list",
                [](LongNames& t) -> QWidget* {
                  return t.Keep(new frmIDWrite(t.collector.get(), false, nullptr, nullptr, &t.net, &t.timers))
                      .cboPluvetName;
                },
                true},
        NameBox{
            "ID writing wizard group name",
            [](LongNames& t) -> QWidget* {
              // With the second argument true, the ID-writing window shows the names in labels
              // rather than in lists.
              return t.Keep(new frmIDWrite(t.collector.get(), true, nullptr, nullptr, &t.net, &t.timers)).lblGroupName;
            },
            false},
        NameBox{
            "ID writing wizard station name",
            [](LongNames& t) -> QWidget* {
              return t.Keep(new frmIDWrite(t.collector.get(), true, nullptr, nullptr, &t.net, &t.timers)).lblPluvetName;
            },
            true},
        NameBox{"corrections group list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmRevise(*t.setup)).ComboGroupName; }, false},
        NameBox{"corrections station list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmRevise(*t.setup)).ComboPluvetName; }, true},
        NameBox{"sensors group list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmLoadSensor(*t.setup)).cboGroup; }, false},
        NameBox{"sensors station list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmLoadSensor(*t.setup)).cboPluvet; }, true},
        NameBox{"station settings group list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmPluvetInfo(*t.setup)).ComboGroupName; }, false},
        NameBox{"station settings wizard group name",
                [](LongNames& t) -> QWidget* {
                  // The wizard form of the page is built with the global WizardMode raised, and is
                  // given group 1 under the long name.
                  WizardMode = true;
                  return t.Keep(new frmPluvetInfo(*t.setup, WizardGroup{1, kGroup})).TextGroupName;
                },
                false},
        NameBox{"routes group list",
                [](LongNames& t) -> QWidget* { return t.Keep(new frmChannelSetup(*t.setup)).ComboGroupName; }, false},
        NameBox{"routes wizard group name",
                [](LongNames& t) -> QWidget* {
                  WizardMode = true;
                  return t.Keep(new frmChannelSetup(*t.setup, WizardGroup{1, kGroup})).txtGroupName;
                },
                false}),
    test::NameFrom(&NameBox::what));

}  // namespace
}  // namespace orvane
