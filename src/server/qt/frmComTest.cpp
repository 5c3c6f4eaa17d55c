/*
 * Runs the continuity test window, either on its own or as a step of the connection wizard. Start
 * hands the chosen scope, group and station to ComTestRound::Build. NextTest advances the round
 * and asks the collector to test the next station. While running_ holds, the collector's
 * TestResult and NextTest callbacks feed back results and drive the next request. Start and Stop
 * switch the controls between the running and idle states, and each way of closing stops a running
 * test first.
 */
#include "server/qt/frmComTest.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ListPositions.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/qt/ElidedWidgets.h"
#include "server/Collector.h"
#include "server/ManualCollection.h"
#include "server/qt/frmServer.h"

namespace orvane {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
const char* const kIdleText = "「実行」ボタンを押すと導通試験を開始します。";
const char* const kRunningText = "現在、導通試験中です。\r\n止めるには、下の停止ボタンを押してください。";

}  // namespace

frmComTest::frmComTest(Collector& collector, frmServer& server, bool wizard, QWidget* parent)
    : QWidget(parent), collector_(collector), server_(server), wizard_(wizard) {
  setObjectName("frmComTest");
  Frame1 = new QGroupBox(U("導通試験の実行"), this);
  const char* options[] = {"グループ全体", "１台単位", "ルート最後尾"};
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(U(options[i]), Frame1);
    // Handlers get 1-based numbers, so 2 is the "１台単位" option, the only one that enables the
    // station list.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i + 1); });
  }
  // Long names are cut with "…", not widening the window.
  cboGroupName = new platform::ElidedComboBox(Frame1);
  cboPluvetName = new platform::ElidedComboBox(Frame1);
  for (QComboBox* b : {cboGroupName, cboPluvetName}) b->setMinimumWidth(170);
  cmdRun = new QPushButton(Frame1);
  List1 = new QListWidget(this);
  List1->setMinimumWidth(150);
  Text1 = new QPlainTextEdit(this);
  Text1->setReadOnly(true);
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  lblMessage = new QLabel(this);
  lblMessage->setMinimumHeight(36);
  cmdPrev = new QPushButton(U("戻る(&B)"), this);
  cmdFinish = new QPushButton(this);
  cmdCancel = new QPushButton(U("ｷｬﾝｾﾙ(&C)"), this);
  cmdHelp = new QPushButton(U("ヘルプ(&H)"), this);

  auto* frame = new QGridLayout(Frame1);
  for (int i = 0; i < 3; ++i) frame->addWidget(Option1[i], i, 0);
  frame->addWidget(new QLabel(U("グループ名"), Frame1), 0, 1);
  frame->addWidget(cboGroupName, 0, 2);
  frame->addWidget(new QLabel(U("プルベット名"), Frame1), 1, 1);
  frame->addWidget(cboPluvetName, 1, 2);
  frame->addWidget(cmdRun, 2, 2, Qt::AlignRight);
  auto* results = new QGridLayout();
  results->addWidget(new QLabel(U("導通試験ログ"), this), 0, 1);
  results->addWidget(List1, 1, 0);
  results->addWidget(Text1, 1, 1);
  results->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  for (QPushButton* b : {cmdPrev, cmdFinish, cmdCancel, cmdHelp}) buttons->addWidget(b);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Frame1);
  column->addLayout(results, 1);
  column->addWidget(lblMessage);
  column->addLayout(buttons);
  resize(560, 420);

  connect(cboGroupName, &QComboBox::activated, this, [this] { cboGroupName_Click(); });
  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp(25);
  });

  // Form_Load.
  setWindowTitle(U(wizard_ ? "プルベット接続ウィザード - 導通試験" : "導通試験"));
  cmdCancel->setVisible(wizard_);
  cmdPrev->setVisible(wizard_);
  cmdFinish->setText(U(wizard_ ? "次へ(&N)" : "完了(&F)"));
  Option1[1]->setChecked(true);
  {
    // Signals are blocked while filling; the station list is then filled by one explicit call
    // below.
    const QSignalBlocker block(cboGroupName);
    for (int g = 1; g <= kGroupCount; ++g)
      if (Setting.Groups[g].Enable) cboGroupName->addItem(QString::fromStdString(Setting.Groups[g].Name));
    if (cboGroupName->count() > 0) cboGroupName->setCurrentIndex(0);
  }
  if (cboGroupName->count() > 0) cboGroupName_Click();
  ShowIdle();
  collector_.AddListener(this);
}

frmComTest::~frmComTest() { collector_.RemoveListener(this); }

void frmComTest::cboGroupName_Click() {
  // List positions are 1-based here; a group number below 1 leaves the station list empty.
  const int groupNo = GroupNoFromListIndex(cboGroupName->currentIndex() + 1);
  const QSignalBlocker block(cboPluvetName);
  cboPluvetName->clear();
  if (groupNo < 1) return;
  for (int s = 1; s <= kPluvetCount; ++s) {
    const PluvetInfo& p = Setting.Groups[groupNo].Pluvets[s];
    // Only stations that are both enabled and marked for collection are offered.
    if (p.Enable && p.Collect) cboPluvetName->addItem(QString::fromStdString(p.Name));
  }
  if (cboPluvetName->count() > 0) cboPluvetName->setCurrentIndex(0);
}

void frmComTest::Option1_Click(int index) { cboPluvetName->setEnabled(index == 2); }

ComTestChoice frmComTest::Choice() const {
  if (Option1[0]->isChecked()) return ComTestChoice::kGroup;
  if (Option1[2]->isChecked()) return ComTestChoice::kRouteEnds;
  return ComTestChoice::kStation;
}

void frmComTest::ShowIdle() {
  for (QRadioButton* o : Option1) o->setEnabled(true);
  cboGroupName->setEnabled(true);
  cboPluvetName->setEnabled(Option1[1]->isChecked());
  for (QPushButton* b : {cmdFinish, cmdCancel, cmdPrev}) b->setEnabled(true);
  lblMessage->setText(U(kIdleText));
  cmdRun->setText(U("実行(&G)"));
  running_ = false;
}

void frmComTest::cmdRun_Click() {
  if (running_)
    Stop();
  else
    Start();
}

void frmComTest::Start() {
  // An empty station name means the group has no station in the list. The test is refused for
  // every scope, not only for a single station.
  if (cboPluvetName->currentText().isEmpty()) {
    platform::ShowMessage(NoStationText(cboGroupName->currentText().toStdString()), "エラー",
                          platform::MsgIcon::Exclamation);
    return;
  }
  // NextTest clears FirstTest after the first request that is asked, and clears Success on a
  // refusal.
  Success = true;
  FirstTest = true;
  // The group number minus 1 gives the 0-based index used by the collector and the round.
  const int32_t groupIndex = GroupNoFromListIndex(cboGroupName->currentIndex() + 1) - 1;
  // On a normal run, the pending jobs, the animation and manual collecting are cleared, and the
  // group's link is reset before testing.
  if (!Setting.RunFirst) {
    collector_.RemoveJobAll();
    collector_.StopMovie();
    collector_.SetManualCollecting(false);
    collector_.ResetServer(groupIndex);
  } else {
    // First installation: no link runs yet.
    QApplication::processEvents();
    collector_.StartServer();
  }
  for (QRadioButton* o : Option1) o->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{cboGroupName, cboPluvetName, cmdFinish, cmdCancel, cmdPrev})
    w->setEnabled(false);
  lblMessage->setText(U(kRunningText));
  cmdRun->setText(U("停止(&S)"));
  running_ = true;
  Text1->clear();
  history_.clear();
  List1->clear();

  // The 1-based station list position becomes a station number, then a 0-based index.
  const int32_t stationIndex = CollectPluvetNoFromListIndex(groupIndex + 1, cboPluvetName->currentIndex() + 1) - 1;
  collector_.RemoveJob(groupIndex);
  const ComTestRound::Plan plan = round_.Build(groupIndex, Choice(), stationIndex);
  if (plan.refusal)
    platform::ShowMessage(plan.refusal->text, plan.refusal->title, platform::MsgIcon::Exclamation,
                          platform::MsgButtons::Ok);
  // With a ready plan the first request goes out at once; later ones follow from the collector's
  // NextTest callback.
  if (plan.ready) NextTest();
  // An empty round stops at once, through all the collector calls of Stop.
  if (round_.Count() == 0) {
    Stop();
    return;
  }
  if (!Success) {
    // The first request was refused (with its message): back to idle
    // without the stop's calls.
    ShowIdle();
    List1->clear();
  }
}

void frmComTest::NextTest() {
  if (!running_) return;
  // The position before advancing goes to ShowResult for the history line of the station just
  // finished.
  const int32_t before = round_.Advance();
  ShowResult(before);
  const RequestResult r = collector_.ComTest(round_.Group(), round_.StationAt(round_.Index()), FirstTest);
  if (r == RequestResult::kAsked) FirstTest = false;
  if (r == RequestResult::kRefused) Success = false;
}

void frmComTest::ShowResult(int32_t idxBefore) {
  List1->clear();
  for (const std::string& row : round_.Rows()) List1->addItem(QString::fromStdString(row));
  const std::string line = round_.HistoryLine(idxBefore, platform::NowLocalDate());
  // With no history line, only the station rows are refreshed.
  if (line.empty()) return;
  AppendTestHistory(history_, line);
  // The history keeps CRLF line ends; the text box gets plain newlines and is scrolled to the
  // newest line.
  Text1->setPlainText(QString::fromStdString(history_).replace("\r\n", "\n"));
  Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
}

void frmComTest::Stop() {
  const int32_t g = round_.Group();
  collector_.RemoveJob(g);
  collector_.StopComTest(g);
  collector_.StopMovie();
  // On a first run Start started the link, so it is stopped here as well.
  if (Setting.RunFirst) collector_.StopServer();
  if (onClearStatus) onClearStatus();
  round_.Stop();
  // After round_.Stop, the rows are refreshed once more, and a closing history line may be added.
  ShowResult(0);
  ShowIdle();
}

void frmComTest::TestLog(bool result) {
  // Results that arrive after the test stopped are ignored.
  if (running_) round_.TestLog(result);
}

void frmComTest::TestResult(int32_t groupIndex, bool ok) {
  // Callbacks for any other group are ignored, here and in NextTest below.
  if (groupIndex == round_.Group()) TestLog(ok);
}

void frmComTest::NextTest(int32_t groupIndex) {
  if (running_ && groupIndex == round_.Group()) NextTest();
}

void frmComTest::cmdPrev_Click() {
  if (onWizardBack) onWizardBack();
  // The back action runs before the window closes by code, which skips the end confirmation.
  CloseByCode();
}

void frmComTest::cmdFinish_Click() {
  if (wizard_) {
    // Outside the wizard, Finish unlocks the caller with true.
    if (onWizardNext) onWizardNext();
  } else if (onUnlock) {
    onUnlock(true);
  }
  CloseByCode();
}

bool frmComTest::ConfirmEnd() const {
  return platform::ShowMessage("プルベット接続ウィザードを終了しますか？", "終了確認", platform::MsgIcon::Question,
                               platform::MsgButtons::OkCancel) == platform::MsgResult::Ok;
}

void frmComTest::EndWizard() {
  if (onWizardEnded) onWizardEnded();
  if (Setting.RunFirst) {
    server_.Form_Unload();
  } else if (onUnlock) {
    onUnlock(false);
  }
}

void frmComTest::cmdCancel_Click() {
  if (!ConfirmEnd()) return;
  CloseByCode();
  // The window closes, stopping a running test, before EndWizard may unload the server.
  EndWizard();
}

void frmComTest::CloseByCode() {
  // closingByCode_ tells closeEvent not to ask or call back; it is cleared as soon as close()
  // returns.
  closingByCode_ = true;
  close();
  closingByCode_ = false;
}

void frmComTest::closeEvent(QCloseEvent* e) {
  if (closingByCode_) {
    if (running_) Stop();
    e->accept();
    return;
  }
  // In the wizard the close box asks like Cancel. Outside it, the close box unlocks the caller
  // like Finish does.
  if (wizard_) {
    if (!ConfirmEnd()) {
      e->ignore();
      return;
    }
    if (running_) Stop();
    e->accept();
    EndWizard();
    return;
  }
  if (running_) Stop();
  if (onUnlock) onUnlock(true);
  e->accept();
}

}  // namespace orvane
