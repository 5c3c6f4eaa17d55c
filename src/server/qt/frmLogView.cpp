#include "server/qt/frmLogView.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextBlock>
#include <algorithm>

#include "app/Settings.h"
#include "platform/FontSubstitution.h"
#include "platform/qt/ScreenFit.h"

namespace orvane {

int LinesDropped(const std::string& before, const std::string& after) {
  if (after.compare(0, before.size(), before) == 0) return 0;
  // The log is cut at line starts: find the line of `before` at which
  // `after` begins.
  int dropped = 0;
  for (size_t p = 0; p < before.size();) {
    const size_t lf = before.find('\n', p);
    if (lf == std::string::npos) break;
    p = lf + 1;
    ++dropped;
    const size_t rest = before.size() - p;
    if (after.size() >= rest && after.compare(0, rest, before, p, rest) == 0) return dropped;
  }
  return 0;
}

frmLogView::frmLogView(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmLogView");
  resize(640, 420);
  Text1 = new QPlainTextEdit(this);
  Text1->setReadOnly(true);
  // A line longer than the box wraps, so nothing of it is out of sight;
  // the scroll position counts rows, the reader's place is kept by line.
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QString::fromStdString(platform::SubstituteFontFamily("ＭＳ ゴシック")));
  font.setPointSize(9);
  font.setStyleHint(QFont::TypeWriter);
  Text1->setFont(font);
  setCentralWidget(Text1);
  // Whether the reader is at the bottom is noted as he scrolls, so a resize
  // that wraps the lines anew does not lose the end.
  QScrollBar* bar = Text1->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
    if (!updating_) atBottom_ = value >= bar->maximum();
  });
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
    if (!updating_ && atBottom_) bar->setValue(max);
  });

  QMenu* group = menuBar()->addMenu(QString::fromUtf8("グループ(&G)"));
  auto* exclusive = new QActionGroup(this);
  for (int k = 0; k < 8; ++k) {
    const QString caption = QString::fromUtf8("グループ %1(&%1)").arg(k + 1);
    groupItems_[k] = group->addAction(caption, this, [this, k] { mnuGroupLog_Click(k); });
    groupItems_[k]->setCheckable(true);
    exclusive->addAction(groupItems_[k]);
  }
  pause_ = menuBar()->addAction(QString::fromUtf8("ポーズ(&P)"));
  pause_->setCheckable(true);
  connect(pause_, &QAction::triggered, this, [this] { mnuPause_Click(); });
  // A held log must not look like a collector that has stopped talking.
  pausedNote_ = new QLabel(QString::fromUtf8("ポーズ中: 表示を止めています。もう一度「ポーズ」で再開します。"), this);
  pausedNote_->setObjectName("PausedNote");
  pausedNote_->setStyleSheet("color: #C00000; font-weight: bold;");
  statusBar()->addWidget(pausedNote_, 1);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->hide();

  // Form_Load: group 1; the first refresh comes with the first tick.
  logGroup_ = 0;
  mnuGroupLog_Click(0);
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1.start();
}

frmLogView::~frmLogView() {
  // The text box goes after this window's own parts; a last layout of its
  // wrapped lines (on losing the focus as the window closes) must not reach
  // them.
  Text1->verticalScrollBar()->disconnect(this);
}

void frmLogView::showEvent(QShowEvent* event) {
  if (!placed_ && !event->spontaneous()) {
    placed_ = true;
    platform::PlaceOnScreen(this);
  }
  QMainWindow::showEvent(event);
}

bool frmLogView::Paused() const { return pause_->isChecked(); }

void frmLogView::mnuGroupLog_Click(int k) {
  if (k < 0 || k > 7) return;
  const bool other = logGroup_ != k + 1;
  logGroup_ = k + 1;
  groupItems_[k]->setChecked(true);
  ShowCaption();
  if (other) {
    // Another group's log starts at its newest lines.
    lastText_.clear();
    Text1->clear();
    atBottom_ = true;
  }
  RefreshLog();
}

void frmLogView::ShowCaption() {
  QString caption = QString::fromUtf8("通信ログ表示 (グループ%1)").arg(logGroup_);
  if (Paused()) caption += QString::fromUtf8(" - ポーズ中");
  setWindowTitle(caption);
}

void frmLogView::mnuPause_Click() {
  ShowCaption();
  statusBar()->setVisible(Paused());
  // Released: the text catches up at once.
  if (!Paused()) RefreshLog();
}

void frmLogView::Timer1_Timer() {
  if (!Paused()) RefreshLog();
}

frmLogView::Place frmLogView::PlaceShown() const {
  const int row = Text1->verticalScrollBar()->value();
  const QTextBlock line = Text1->document()->findBlockByLineNumber(row);
  if (!line.isValid()) return {};
  return {line.blockNumber(), row - line.firstLineNumber()};
}

void frmLogView::ShowPlace(Place place) {
  const QTextBlock line = Text1->document()->findBlockByNumber(std::max(0, place.line));
  const int rows = std::max(1, line.lineCount());
  Text1->verticalScrollBar()->setValue(line.firstLineNumber() + std::clamp(place.row, 0, rows - 1));
}

int frmLogView::TopLine() const { return PlaceShown().line; }

bool frmLogView::AtBottom() const { return atBottom_; }

void frmLogView::RefreshLog() {
  if (logGroup_ < 1 || logGroup_ > kGroupCount) return;
  const std::string& text = Setting.Groups[logGroup_].CommLog;
  if (text == lastText_) return;
  // Follow the end exactly when the view was at the bottom before the
  // update; otherwise keep the reader on the lines shown, also when the
  // oldest lines of the log were cut away meanwhile.
  const bool follow = atBottom_;
  Place place = PlaceShown();
  place.line -= LinesDropped(lastText_, text);
  if (place.line < 0) place = {};
  QScrollBar* bar = Text1->verticalScrollBar();
  updating_ = true;
  Text1->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
  if (follow)
    bar->setValue(bar->maximum());
  else
    ShowPlace(place);
  updating_ = false;
  atBottom_ = bar->value() >= bar->maximum();
  lastText_ = text;
}

}  // namespace orvane
