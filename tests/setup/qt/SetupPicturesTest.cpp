// Every settings window and wizard page with a realistic network, drawn
// offscreen and written as PNG files into the build folder (setup_*.png)
// to be looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "ImageChecks.h"
#include "SetupFixture.h"
#include "app/SettingsNotices.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmChannelSetup.h"
#include "setup/qt/frmGraphUnit.h"
#include "setup/qt/frmGroupInfo.h"
#include "setup/qt/frmInterval.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmLogCollect.h"
#include "setup/qt/frmPluvetInfo.h"
#include "setup/qt/frmRevise.h"
#include "setup/qt/frmWizClose.h"
#include "setup/qt/frmWizOpen.h"
#include "setup/qt/frmWizPending.h"

namespace orvane {
namespace {

class SetupPictures : public test::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    savedFont_ = QApplication::font();
    QApplication::setFont(QFont("IPAGothic", 9));
    RealisticNetwork();
    Setting.Groups[1].Pluvets[2].Revise.Temp_X = 1.02f;
    Setting.Groups[1].Pluvets[2].Revise.Temp = -0.3f;
  }
  void TearDown() override {
    QApplication::setFont(savedFont_);
    SetupTest::TearDown();
  }
  // Draws the window at its natural size: every label, button and box that
  // carries a text lies within the picture, and every label's place in the
  // picture holds its text's ink.
  static void Save(QWidget* w, const std::string& name) {
    w->adjustSize();
    w->show();
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/setup_" + name + ".png";
    ASSERT_TRUE(img.save(QString::fromStdString(path))) << path;
    EXPECT_GT(img.width(), 250) << name;
    int texts = 0;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      const QString text = ShownText(c);
      if (!c->isVisibleTo(w) || text.trimmed().isEmpty()) continue;
      const QRect place(c->mapTo(w, QPoint(0, 0)), c->size());
      const std::string what = name + ": \"" + text.toStdString() + "\"";
      EXPECT_TRUE(img.rect().contains(place)) << what << " is cut off";
      if (qobject_cast<const QLabel*>(c)) {
        EXPECT_TRUE(test::HasInk(img, place, 0)) << what << " is not drawn";
      }
      ++texts;
    }
    EXPECT_GT(texts, 0) << name;
  }
  // The text a control shows in its own place.
  static QString ShownText(const QWidget* c) {
    if (const auto* l = qobject_cast<const QLabel*>(c)) return l->pixmap().isNull() ? l->text() : QString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
    if (const auto* box = qobject_cast<const QComboBox*>(c)) return box->currentText();
    return {};
  }
  QFont savedFont_;
};

TEST_F(SetupPictures, NetworkEditors) {
  {
    frmGroupInfo w(*windows);
    Save(&w, "frmGroupInfo");
  }
  {
    frmPluvetInfo w(*windows);
    Save(&w, "frmPluvetInfo");
  }
  {
    frmChannelSetup w(*windows);
    w.ComboGroupName->setCurrentIndex(1);
    w.ComboGroupName_Click();
    Save(&w, "frmChannelSetup");
  }
}

TEST_F(SetupPictures, EnvironmentWindows) {
  {
    frmInterval w(*windows);
    Save(&w, "frmInterval");
  }
  {
    frmRevise w(*windows);
    w.ComboPluvetName->setCurrentIndex(1);
    w.ComboPluvetName_Click();
    Save(&w, "frmRevise");
  }
  {
    frmGraphUnit w(*windows);
    Save(&w, "frmGraphUnit");
  }
  {
    frmLoadSensor w(*windows);
    Save(&w, "frmLoadSensor");
  }
  {
    frmLogCollect w(*windows);
    Save(&w, "frmLogCollect");
  }
}

// A long name, read from the settings file, leaves every settings window
// at its size: a list cuts it with "…" (whole in its tip), a box shows it
// whole. A station name has no limit of its own; a group name this long
// comes only from an edited file.
TEST_F(SetupPictures, LongNamesKeepTheWindowsSize) {
  using Make = std::function<std::unique_ptr<QWidget>()>;
  const std::vector<std::pair<const char*, Make>> windowsShown = {
      {"frmGroupInfo", [&] { return std::make_unique<frmGroupInfo>(*windows); }},
      {"frmPluvetInfo", [&] { return std::make_unique<frmPluvetInfo>(*windows); }},
      {"frmChannelSetup", [&] { return std::make_unique<frmChannelSetup>(*windows); }},
      {"frmRevise", [&] { return std::make_unique<frmRevise>(*windows); }},
      {"frmLoadSensor", [&] { return std::make_unique<frmLoadSensor>(*windows); }},
  };
  std::vector<int> widths;
  for (const auto& [name, make] : windowsShown) widths.push_back(make()->sizeHint().width());
  std::string station = "中央公園";
  while (station.size() < 298 * 3) station += "観測点";  // 298 characters
  const std::string group = "本庁舎" + std::string(297, 'G');
  Setting.Groups[1].Name = group;
  Setting.Groups[1].Pluvets[1].Name = station;
  for (size_t i = 0; i < windowsShown.size(); ++i) {
    const auto& [name, make] = windowsShown[i];
    SCOPED_TRACE(name);
    const std::unique_ptr<QWidget> w = make();
    EXPECT_EQ(w->sizeHint().width(), widths[i]);
    Save(w.get(), std::string(name) + "_long_names");
    EXPECT_EQ(w->width(), widths[i]);
  }
  frmGroupInfo g(*windows);
  EXPECT_EQ(g.TextGroupName[0]->text().toStdString(), group);
  EXPECT_EQ(g.TextGroupName[0]->cursorPosition(), 0);
  frmPluvetInfo p(*windows);
  EXPECT_EQ(p.TextPluvetName[0]->text().toStdString(), station);
  EXPECT_EQ(p.TextPluvetName[0]->cursorPosition(), 0);
  frmRevise r(*windows);
  r.show();
  QApplication::processEvents();
  EXPECT_EQ(r.ComboPluvetName->currentText().toStdString(), station);
  EXPECT_EQ(r.ComboPluvetName->toolTip().toStdString(), station);
  EXPECT_EQ(r.ComboGroupName->currentText().toStdString(), group);
  EXPECT_EQ(r.ComboGroupName->lineEdit()->cursorPosition(), 0);  // its start in view
}

TEST_F(SetupPictures, WizardPages) {
  Setting.Groups[2].Pluvets[5].Name = "休止";
  Setting.Groups[2].Pluvets[5].Used_route = 1;
  AddGroup(3, "南部観測網", 9, 3);
  windows->StartConnectionWizard();
  Save(windows->CurrentPage(), "frmWizOpen");
  windows->CurrentPage()->close();
  WizardMode = true;
  // A first run over a settings file that could not be read.
  Setting.RunFirst = -1;
  const SettingsFileState lfOnly{SettingsFileState::Kind::kUnreadable, "/opt/orvane/orvane.ini",
                                 "行の終わりが CR LF ではなく LF だけです", false};
  windows->StartFirstRun(UnreadableFileNotice(lfOnly)->message);
  Save(windows->CurrentPage(), "frmWizOpen_unreadable");
  windows->CurrentPage()->close();
  Setting.RunFirst = 0;
  WizardMode = true;
  for (auto [page, name] :
       {std::pair{WizardPage::GroupInfo, "wizard_frmGroupInfo"}, std::pair{WizardPage::PluvetList, "frmWizPluvetInfo1"},
        std::pair{WizardPage::IdWrite, "wizard_pending"}, std::pair{WizardPage::RouteList, "frmWizChannelSetup1"},
        std::pair{WizardPage::Close, "frmWizClose"}, std::pair{WizardPage::Revise, "wizard_frmRevise"},
        std::pair{WizardPage::LogCollect, "wizard_frmLogCollect"}}) {
    QWidget* w = windows->ShowPage(page);
    Save(w, name);
    w->close();  // answered OK: ends the wizard; the next page starts it again
    WizardMode = true;
  }
  // Every close asked first.
  EXPECT_EQ(boxes.boxes.size(), 9u);
  for (const auto& box : boxes.boxes) EXPECT_EQ(box.title, "終了確認") << box.text;
}

}  // namespace
}  // namespace orvane
