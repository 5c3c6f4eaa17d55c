// The controls of the main window: toolbar, station panel, view area with
// its seven view containers, and the status bar.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QToolBar>

#include "mainwin/DateSteps.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/DatePicker.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/PickerDates.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/StatusTextPanel.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/Twips.h"
#include "mainwin/qt/frmTop.h"
#include "platform/qt/ElidedWidgets.h"

namespace orvane {

namespace {

// Each entry fills the toolbar slot numbered by index, from 1 to 11. The key goes to the
// controller on a click and becomes the action's object name, tip is both the action's text and
// its tooltip, and check makes the button stay pressed. CreateToolbar only walks forward through
// this table, so the entries must stay in ascending index order. An entry that comes after a
// higher index is never matched, and its slot becomes a separator.
struct ButtonDef {
  int index;
  const char* key;
  const char* tip;
  const char* glyph;  // the picture's text
  QColor colour;
  bool check;
};

// The toolbar's buttons; indexes 5, 7 and 10 are separators.
const ButtonDef kButtons[] = {
    {1, "syosai", "詳細日報", "詳", QColor(40, 110, 200), true},
    {2, "day", "日報", "日", QColor(40, 140, 90), true},
    {3, "Month", "月報", "月", QColor(190, 120, 30), true},
    {4, "year", "年報", "年", QColor(170, 60, 60), true},
    {6, "three", "３地点比較", "３", QColor(110, 70, 170), true},
    {8, "yosoku", "24時間先予測", "24", QColor(30, 130, 150), true},
    {9, "yosoku12", "12ヶ月先予測", "12", QColor(120, 120, 40), true},
    {11, "syusyu", "手動収集", "収", QColor(90, 90, 90), false},
};

// A 32 x 32 picture: the button's glyph on a rounded plate.
QIcon ButtonPicture(const char* glyph, const QColor& colour) {
  // The transparent fill lets the corners outside the rounded plate show the toolbar behind.
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker(140));
  // The plate is inset by 1.5 pixels so that its outline, which is drawn centred on the
  // rectangle's edge, stays inside the 32-pixel picture.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
  QFont f = p.font();
  f.setBold(true);
  // length counts UTF-8 bytes, not characters. A single kanji such as "詳" is 3 bytes and gets 15
  // pixels, while "24" and "12" are 2 bytes and get 17.
  f.setPixelSize(std::char_traits<char>::length(glyph) > 2 ? 15 : 17);
  p.setFont(f);
  p.setPen(Qt::white);
  // The text is centred on the whole 32 x 32 square, not on the inset plate.
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(glyph));
  return QIcon(pix);
}

// Places a label at a fixed pixel rectangle. The parent widget takes ownership, as with any Qt
// child. The height defaults to one 20-pixel row.
QLabel* FixedLabel(const char* text, QWidget* parent, int x, int y, int w, int h = 20) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setGeometry(x, y, w, h);
  return l;
}

// A sunken, centred value box. The object name is what PanelLabel searches for, so a label created
// without a name here cannot be found that way.
QLabel* ValueLabel(const char* name, const char* text, QWidget* parent, int x, int y, int w, int h = 20) {
  QLabel* l = FixedLabel(text, parent, x, y, w, h);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

// This creates central_ as well, so it must run before CreateStationPanel and CreateViewArea,
// which both place their widgets on central_. The toolbar is a plain child of central_ rather than
// a main-window toolbar, so ApplyLayout gives it its geometry on each resize.
void frmTop::CreateToolbar() {
  central_ = new QWidget(this);
  setCentralWidget(central_);
  Toolbar1 = new QToolBar(central_);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setIconSize(QSize(32, 32));
  Toolbar1->setMovable(false);
  Toolbar1->setFixedHeight(TwipsToPixels(kToolbarHeight));
  size_t next = 0;
  // Any slot with no matching entry becomes a separator. After slot 4 uses "year", next points at
  // the entry with index 6, so slot 5 gets a separator and slot 6 matches. Slots 7 and 10 become
  // separators the same way.
  for (int index = 1; index <= 11; ++index) {
    if (next >= std::size(kButtons) || kButtons[next].index != index) {
      Toolbar1->addSeparator();
      continue;
    }
    const ButtonDef& b = kButtons[next++];
    QAction* a = Toolbar1->addAction(ButtonPicture(b.glyph, b.colour), QString::fromUtf8(b.tip));
    a->setToolTip(QString::fromUtf8(b.tip));
    a->setCheckable(b.check);
    a->setObjectName(b.key);
    // The key is copied into a std::string and captured by value, so each click passes that
    // button's own key.
    const std::string key = b.key;
    connect(a, &QAction::triggered, this, [this, key] { controller_->ToolbarClick(key); });
    // buttons_ is indexed by slot number, and ToolbarButton reads it back through the same
    // numbering.
    buttons_[static_cast<size_t>(index)] = a;
  }

  Toolbar1->addSeparator();
  DTPicker1 = new DatePicker;
  DTPicker1->setObjectName("DTPicker1");
  DTPicker1->setDisplayFormat("yyyy/MM/dd");
  DTPicker1->setCalendarPopup(true);
  // The range comes from the same serial limits that SetViewDate checks with InDatePickerRange
  // before it sets a date.
  DTPicker1->setDateRange(DateOfSerial(DatePickerMinimum()), DateOfSerial(DatePickerMaximum()));
  DTPicker1->setToolTip(QString::fromUtf8("右の▼をクリックするとカレンダーが表示されます。"));
  DTPicker1->setMinimumWidth(120);
  Toolbar1->addWidget(DTPicker1);
  // SetViewDate blocks this signal, so only a date the user picks reaches ViewDateChanged.
  connect(DTPicker1, &QDateEdit::dateChanged, this, [this] { controller_->ViewDateChanged(); });
  // These captions are replaced through SetStepCaptions, and the context menu copies them through
  // PrevCaption and NextCaption.
  Command8 = new QPushButton(QString::fromUtf8("前日"));
  Command9 = new QPushButton(QString::fromUtf8("翌日"));
  Command8->setObjectName("Command8");
  Command9->setObjectName("Command9");
  Toolbar1->addWidget(Command8);
  Toolbar1->addWidget(Command9);
  connect(Command8, &QPushButton::clicked, this, [this] { controller_->StepBack(); });
  connect(Command9, &QPushButton::clicked, this, [this] { controller_->StepForward(); });
}

void frmTop::CreateStationPanel() {
  // Heading at 720 twips, then the group row and the station row, above
  // the view area at 1680.
  const int head = 46, row1 = 62, row2 = 86;
  // The coordinates are fixed pixels, with head, row1 and row2 as the rows' y values.
  FixedLabel("ID", central_, 246, head, 30, 16)->setAlignment(Qt::AlignCenter);
  FixedLabel("グループ名", central_, 4, row1, 76);
  FixedLabel("プルベット名", central_, 4, row2, 76);
  cboGroupName = new platform::ElidedComboBox(central_);
  cboGroupName->setObjectName("cboGroupName");
  cboGroupName->setGeometry(82, row1 - 1, 158, 22);
  cboPluvetName = new platform::ElidedComboBox(central_);
  cboPluvetName->setObjectName("cboPluvetName");
  cboPluvetName->setGeometry(82, row2 - 1, 158, 22);
  // activated fires only on a choice made by the user, so a station selected in code does not call
  // the click handlers.
  connect(cboGroupName, &QComboBox::activated, this, [this](int) { cboGroupName_Click(); });
  connect(cboPluvetName, &QComboBox::activated, this, [this](int) { cboPluvetName_Click(); });
  // "--" is only the starting text of the ID boxes.
  lblGroupID = ValueLabel("lblGroupID", "--", central_, 246, row1, 30);
  lblPluvetID = ValueLabel("lblPluvetID", "--", central_, 246, row2, 30);

  // Degrees, minutes and seconds: the ...Sec labels stand in the minutes'
  // place and the ...Min labels in the seconds' place.
  struct Row {
    // The QLabel** fields point at frmTop's members, so the loop below stores each new label
    // straight into its member.
    int y;
    const char* name;
    QLabel** deg;
    QLabel** minutesPlace;
    QLabel** secondsPlace;
    const char* degName;
    const char* minutesName;
    const char* secondsName;
    const char* sunName;
    const char* sunLabel;
    QLabel** sun;
  };
  // Latitude goes on the group row and longitude on the station row, each with a sunrise or sunset
  // box at its end.
  const Row rows[2] = {
      {row1, "北緯", &lblLatDeg, &lblLatSec, &lblLatMin, "lblLatDeg", "lblLatSec", "lblLatMin", "日の出", "lblSunrise",
       &lblSunrise},
      {row2, "東経", &lblLongDeg, &lblLongSec, &lblLongMin, "lblLongDeg", "lblLongSec", "lblLongMin", "日の入り",
       "lblSunset", &lblSunset},
  };
  // Each row runs left to right across x 292 to 618: caption, degrees box, °, minutes box, ′,
  // seconds box, ″, then the sun caption and its box.
  for (const Row& r : rows) {
    FixedLabel(r.name, central_, 292, r.y, 32);
    *r.deg = ValueLabel(r.degName, "0", central_, 326, r.y, 34);
    FixedLabel("°", central_, 362, r.y, 10);
    *r.minutesPlace = ValueLabel(r.minutesName, "00", central_, 374, r.y, 26);
    FixedLabel("′", central_, 402, r.y, 10);
    *r.secondsPlace = ValueLabel(r.secondsName, "00", central_, 414, r.y, 26);
    FixedLabel("″", central_, 442, r.y, 10);
    FixedLabel(r.sunName, central_, 470, r.y, 56);
    *r.sun = ValueLabel(r.sunLabel, "", central_, 528, r.y, 90);
  }
}

// Picture2 is the parent of every view container, and ApplyLayout sets its rectangle to the plan's
// view area.
void frmTop::CreateViewArea() {
  Picture2 = new QWidget(central_);
  Picture2->setObjectName("Picture2");
  // A single lambda serves the context menu of every container and graph.
  auto menu = [this](const QPoint& pos) { ShowContextMenu(pos); };
  for (Report r : kReports) {
    auto* page = new ReportPage(ReportPageOf(r), Picture2);
    // The Report values count from 0, so the pages are named SSTab1, SSTab2 and onward.
    page->setObjectName(QString("SSTab%1").arg(static_cast<int>(r) + 1));
    page->onContextMenu = menu;
    // The controller hears of the new tab first, and only then is the page scrolled back to its
    // start.
    page->onTabChosen = [this, r, page](int tab) {
      controller_->ReportTabChanged(r, tab);
      page->ResetScroll();
    };
    // A graph left for later by a build is drawn before anyone sees it.
    for (int box = 0; box < static_cast<int>(page->Def().graphHeights.size()); ++box) {
      // TabOfGraph gives the tab that holds graph box number box, so a deferred draw is asked for
      // on the tab where that graph lives.
      const int tab = TabOfGraph(page->Def(), box);
      page->Graph(box)->beforeUse = [this, r, tab] { controller_->DrawDeferredGraphs(r, tab); };
    }
    // reports_ is indexed by Report value. Container and Tabs rely on SSTab1 to SSTab4 being
    // reports_[0] to reports_[3].
    reports_[static_cast<size_t>(r)] = page;
  }
  threeSites_ = new ThreeSiteContainer(Picture2);
  threeSites_->onContextMenu = menu;
  threeSites_->onDecide = [this] { Show3tenData(); };
  threeSites_->onPeriodChosen = [this](int tab) { controller_->ThreeSitePeriodChanged(tab); };
  dayForecast_ = new DayForecastContainer(Picture2);
  dayForecast_->Tabs()->onTabChosen = [this](int tab) { controller_->DayForecastTabChanged(tab); };
  for (int e = 0; e < 4; ++e) dayForecast_->Graph(e)->onContextMenu = menu;
  // Changing the base hour is reported to the controller, and BaseTime reads the same picker back.
  connect(dayForecast_->HourPicker(), &QTimeEdit::timeChanged, this, [this] { controller_->BaseTimeChanged(); });
  monthForecast_ = new MonthForecastContainer(Picture2);
  monthForecast_->Graph()->onContextMenu = menu;
  // At start only the detailed daily report is shown, and every other container in kHidingOrder is
  // hidden.
  for (ViewContainer c : kHidingOrder) Container(c)->setVisible(c == ViewContainer::SSTab1);
}

void frmTop::CreateStatusBar() {
  // The first panel is a StatusTextPanel whose label becomes staBar[0]. It is added with stretch
  // 1, so it takes the free width.
  auto* first = new StatusTextPanel(this);
  staBar[0] = first->Label();
  for (size_t i = 1; i < staBar.size(); ++i) staBar[i] = new QLabel(this);
  for (size_t i = 0; i < staBar.size(); ++i) staBar[i]->setObjectName(QString("staBarPanel%1").arg(i + 1));
  statusBar()->addWidget(first, 1);
  // Panels 2 and 3 are permanent widgets held at the right end of the status bar.
  statusBar()->addPermanentWidget(staBar[1]);
  statusBar()->addPermanentWidget(staBar[2]);
}

// SSTab7 is the day forecast's tab control, which lies inside the Picture12 container. A value
// outside the enumeration gives nullptr.
QWidget* frmTop::Container(ViewContainer c) const {
  switch (c) {
    case ViewContainer::SSTab1: return reports_[0];
    case ViewContainer::SSTab2: return reports_[1];
    case ViewContainer::SSTab3: return reports_[2];
    case ViewContainer::SSTab4: return reports_[3];
    case ViewContainer::Picture7: return threeSites_;
    case ViewContainer::SSTab7: return dayForecast_->Tabs();
    case ViewContainer::Picture12: return dayForecast_;
    case ViewContainer::Picture1: return monthForecast_;
  }
  return nullptr;
}

QAction* frmTop::ToolbarButton(int index) const {
  // An index outside 1 to 11 gives nullptr, and SetToolbarButtonPressed relies on that to ignore
  // bad indexes.
  return index >= 1 && index <= 11 ? buttons_[static_cast<size_t>(index)] : nullptr;
}

// findChild searches every descendant of central_ by object name. Only labels named by ValueLabel
// can be found this way.
QLabel* frmTop::PanelLabel(const char* name) const { return central_->findChild<QLabel*>(name); }

QLabel* frmTop::StatusPanel(int panel) const {
  // Panels are numbered from 1, so panel 2 is staBar[1]. Any number outside 1 to 3 gives nullptr.
  return panel >= 1 && panel <= 3 ? staBar[static_cast<size_t>(panel - 1)] : nullptr;
}

}  // namespace orvane
