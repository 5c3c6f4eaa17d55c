#pragma once
// The communication test ("導通試験"): asks the stations of a test list of
// one group for their clock, one after the other and round after round,
// marks each OK or NG and keeps a dated history, until it is stopped. A
// tool opened from the main window's maintenance menu, or a page of the
// station connection wizard ("プルベット接続ウィザード - 導通試験").
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "server/CollectorListener.h"
#include "server/ComTestRound.h"

namespace orvane {

class Collector;
class frmServer;

class frmComTest final : public QWidget, public CollectorListener {
 public:
  // `wizard`: opened as a page of the connection wizard.
  frmComTest(Collector& collector, frmServer& server, bool wizard, QWidget* parent = nullptr);
  ~frmComTest() override;

  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> Option1{};  // グループ全体, １台単位, ルート最後尾
  QComboBox* cboGroupName;
  QComboBox* cboPluvetName;
  QPushButton* cmdRun;
  QListWidget* List1;
  QPlainTextEdit* Text1;
  QLabel* lblMessage;
  QPushButton* cmdPrev;
  QPushButton* cmdFinish;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

  // Cleared by whoever refuses the first request of a run.
  bool Success = true;
  // The first request of a run is checked against the group's last start.
  bool FirstTest = false;

  bool Running() const { return running_; }
  const ComTestRound& Round() const { return round_; }
  const std::string& History() const { return history_; }

  // Handlers.
  void cboGroupName_Click();
  void Option1_Click(int index);
  void cmdRun_Click();
  void cmdPrev_Click();
  void cmdFinish_Click();
  void cmdCancel_Click();
  // The result of the station under test (the collector's TestResult of
  // the round's group comes here).
  void TestLog(bool result);
  // The next station of the round.
  void NextTest();
  // The station list drawn again, and the history line of position
  // `idxBefore` appended when it has a result.
  void ShowResult(int32_t idxBefore);

  // The owner's part.
  std::function<void()> onClearStatus;         // the status lines that showed the test
  std::function<void(bool fullSet)> onUnlock;  // the main window's commands again (tool: the full set)
  std::function<void()> onWizardBack;          // the standard-route page
  std::function<void()> onWizardNext;          // the wizard's last page
  std::function<void()> onWizardEnded;         // the wizard was cancelled
  std::function<void(int)> onHelp;

  // CollectorListener
  void TestResult(int32_t groupIndex, bool ok) override;
  void NextTest(int32_t groupIndex) override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Start();
  void Stop();
  void ShowIdle();
  ComTestChoice Choice() const;
  bool ConfirmEnd() const;
  void CloseByCode();
  void EndWizard();

  Collector& collector_;
  frmServer& server_;
  bool wizard_;
  bool running_ = false;
  bool closingByCode_ = false;
  ComTestRound round_;
  std::string history_;
};

}  // namespace orvane
