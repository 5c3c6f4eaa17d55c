#pragma once
// The hidden server window: the collector's Qt face. It carries the
// notification icon with its animation, its pop-up menu and the exit
// command, and the two flags by which other windows keep the icon from
// opening windows while they show a box or a modal dialog. The links
// themselves are the collector's.
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "server/Collector.h"

class QSystemTrayIcon;
class QMenu;
class QAction;

namespace orvane {

class frmServer final : public QObject, public CollectorListener {
 public:
  explicit frmServer(Collector& collector);
  ~frmServer() override;

  Collector& collector() { return collector_; }

  // True while a message box is shown (every box of the program, through
  // the platform's message service) or the main window shows a modal
  // dialog: the icon ignores clicks.
  bool msgFlg = false;
  bool frmFlg = false;

  // The warning and error images of the icon.
  void WarningIcon();
  void ErrorIcon();

  // The pop-up menu items (1 show main window, 2 log window, 4 exit).
  void mnuPopupmenu_Click(int index);
  void EnableShowMainItem(bool on);
  bool ShowMainItemEnabled() const;
  // The current icon image 1..6 (1 normal, 2 warning, 3 error, 4-6 frames).
  int IconImage() const { return iconImage_; }
  bool IconShown() const { return iconShown_; }
  // The desktop shows notification icons (not offscreen, not every desktop).
  bool TrayAvailable() const { return tray_ != nullptr; }

  // Windows outside this one, set by their owners.
  std::function<void()> onShowMainWindow;
  std::function<void()> onShowLogWindow;
  // Closes the main window by code (its close logic ends the program).
  std::function<void()> onCloseMainWindow;
  // Ends the process after the server window's unload.
  std::function<void()> onQuit;

  // Server window unload: tells the siblings to close, then quits.
  void Form_Unload();

  // CollectorListener
  void Animation(bool running) override;
  void ServerStarting() override;
  void ServerStarted() override;
  void ServerStopped() override;

 private:
  void AddTrayIcon();
  void DeleteTrayIcon();
  void ShowImage(int image);

  Collector& collector_;
  QTimer movieTimer_;
  int movieFrame_ = 3;
  int iconImage_ = 1;
  bool iconShown_ = false;
  bool waitCursor_ = false;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* menu_ = nullptr;
  std::array<QAction*, 4> items_{};
};

}  // namespace orvane
