#pragma once
// The communication log window ("通信ログ表示 (グループn)"): the rolling
// log of one group, shown again every second while it changes, each line
// whole (a long packet line wraps onto further rows). The reader keeps the
// end in view by leaving the view at the bottom; a view scrolled up stays
// on its lines while new ones arrive. "ポーズ(&P)" holds the text as it is
// until it is clicked again, and the caption and the status line say so
// meanwhile.
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>
#include <string>

class QAction;
class QLabel;

namespace orvane {

// Whole lines at the front of `before` that `after` no longer holds, when
// `after` is `before` cut at a line start and then grown; 0 otherwise.
int LinesDropped(const std::string& before, const std::string& after);

class frmLogView final : public QMainWindow {
 public:
  explicit frmLogView(QWidget* parent = nullptr);
  ~frmLogView() override;

  QPlainTextEdit* Text1;
  QTimer Timer1;

  // Group number 1..8 shown (0: none).
  int LogGroup() const { return logGroup_; }
  bool Paused() const;

  // Menu handlers: group item k (0..7) shows group k + 1 at once.
  void mnuGroupLog_Click(int k);
  void mnuPause_Click();
  void Timer1_Timer();

  // The first log line in view (0 = the first line of the text), and
  // whether the reader left the view at the bottom (an empty box is).
  int TopLine() const;
  bool AtBottom() const;

 protected:
  // The first show places the window on the screen under the mouse, all of
  // it within that screen's available area: the desktop's own placement
  // may put it across the bottom edge.
  void showEvent(QShowEvent* event) override;

 private:
  // Where the view stands: the first log line in view and how many of its
  // rows lie above the view.
  struct Place {
    int line = 0;
    int row = 0;
  };
  Place PlaceShown() const;
  void ShowPlace(Place place);
  void RefreshLog();
  void ShowCaption();

  int logGroup_ = 1;
  bool atBottom_ = true;
  bool updating_ = false;
  bool placed_ = false;
  std::string lastText_;
  std::array<QAction*, 8> groupItems_{};
  QAction* pause_ = nullptr;
  QLabel* pausedNote_ = nullptr;
};

}  // namespace orvane
