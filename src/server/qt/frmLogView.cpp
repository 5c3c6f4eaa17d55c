#include "server/qt/frmLogView.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>

#include "app/Settings.h"
#include "platform/FontSubstitution.h"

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
  // One log line per text line: the scroll position counts log lines.
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QString::fromStdString(platform::SubstituteFontFamily("ＭＳ ゴシック")));
  font.setPointSize(9);
  font.setStyleHint(QFont::TypeWriter);
  Text1->setFont(font);
  setCentralWidget(Text1);
  // Whether the reader is at the bottom is noted as he scrolls, so a resize
  // or a horizontal scroll bar coming and going does not lose the end.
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

  // Form_Load: group 1; the first refresh comes with the first tick.
  logGroup_ = 0;
  mnuGroupLog_Click(0);
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1.start();
}

bool frmLogView::Paused() const { return pause_->isChecked(); }

void frmLogView::mnuGroupLog_Click(int k) {
  if (k < 0 || k > 7) return;
  const bool other = logGroup_ != k + 1;
  logGroup_ = k + 1;
  groupItems_[k]->setChecked(true);
  setWindowTitle(QString::fromUtf8("通信ログ表示 (グループ%1)").arg(logGroup_));
  if (other) {
    // Another group's log starts at its newest lines.
    lastText_.clear();
    Text1->clear();
    atBottom_ = true;
  }
  RefreshLog();
}

void frmLogView::mnuPause_Click() {
  // Released: the text catches up at once.
  if (!Paused()) RefreshLog();
}

void frmLogView::Timer1_Timer() {
  if (!Paused()) RefreshLog();
}

int frmLogView::TopLine() const { return Text1->verticalScrollBar()->value(); }

bool frmLogView::AtBottom() const { return atBottom_; }

void frmLogView::RefreshLog() {
  if (logGroup_ < 1 || logGroup_ > kGroupCount) return;
  const std::string& text = Setting.Groups[logGroup_].CommLog;
  if (text == lastText_) return;
  // Follow the end exactly when the view was at the bottom before the
  // update; otherwise keep the reader's first line.
  // update; otherwise keep the reader on the lines shown, also when the
  // oldest lines of the log were cut away meanwhile.
  const bool follow = atBottom_;
  const int top = TopLine() - LinesDropped(lastText_, text);
  QScrollBar* bar = Text1->verticalScrollBar();
  updating_ = true;
  Text1->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
  bar->setValue(follow ? bar->maximum() : std::max(0, top));
  updating_ = false;
  atBottom_ = bar->value() >= bar->maximum();
  lastText_ = text;
}

}  // namespace orvane
