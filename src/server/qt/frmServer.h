#pragma once
// The hidden server window: the collector's Qt face. It carries the
// notification icon with its animation, its pop-up menu and the exit
// command, the communication log window, the delivery of the desktop's
// device and power notifications to the collector, the two flags by which
// other windows keep the icon from opening windows while they show a box or
// a modal dialog, and the one shutdown routine every exit goes through.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/DesktopEvents.h"
#include "server/Collector.h"
#include "server/qt/frmLogView.h"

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

  // The desktop's notifications reach the collector: a removed device
  // reaches the groups on that port, whose controls restart a link still
  // open on it (only those ports are watched), a suspend stops every link
  // and holds it for its next send. The events must outlive this window.
  void ListenTo(platform::DesktopEvents& events);
  // The events listened to (null before ListenTo): the maintenance windows
  // hear of removed devices there too.
  platform::DesktopEvents* Desktop() const { return desktop_; }

  // Every group's link stopped and started again (the collector's
  // RestartServer): the icon goes with the stop and comes back with the
  // start.
  void RestartServer();

  // The warning and error images of the icon.
  void WarningIcon();
  void ErrorIcon();

  // A mouse message on the icon (TrayMouseCode). The desktop's activations
  // come here: a double click, and on desktops that report only single
  // clicks a single click too, is the double click; a context request is
  // the right button.
  void TrayMouse(int code);

  // One 500 ms step of the send animation: the next of images 4, 5, 6.
  void Timer1_Timer();

  // The pop-up menu items (1 show main window, 2 log window, 4 exit).
  // Over a modal dialog of the main window (frmFlg) item 1 is disabled.
  void mnuPopupmenu_Click(int index);
  void EnableShowMainItem(bool on);
  bool ShowMainItemEnabled() const;
  bool MenuEnabled() const;
  // The menu as it would pop up (tests look at its items).
  QMenu* PopupMenu() const { return menu_; }
  // The current icon image 1..6 (1 normal, 2 warning, 3 error, 4-6 frames).
  int IconImage() const { return iconImage_; }
  bool IconShown() const { return iconShown_; }
  bool AnimationRunning() const { return movieTimer_.isActive(); }
  // The desktop shows notification icons (not offscreen, not every desktop).
  bool TrayAvailable() const { return tray_ != nullptr; }

  // The communication log window, opened (once) or brought to the front.
  void ShowLogWindow();
  frmLogView* LogWindow() const { return logView_.data(); }

  // Windows outside this one, set by their owners.
  std::function<void()> onShowMainWindow;
  std::function<bool()> mainWindowVisible;
  // Escape to the visible main window: an open drop-down or menu closes.
  std::function<void()> onEscapeMainWindow;
  // Closes every window of the program but this one, by code.
  std::function<void()> onCloseWindows;
  // Ends the process after the shutdown.
  std::function<void()> onQuit;
  // Starts a sibling program when its file exists in the current folder.
  std::function<bool(const std::string& file, const std::vector<std::string>& args)> startSibling;

  // The one shutdown routine of every exit (the exit item, the main window's
  // close, the collection window's close, a cancelled first run, the end of
  // the session): the pop-up menu is disabled, every link is stopped
  // ("+++", "ATH", port closed), the windows close, each sibling program is
  // told once to close, and the process ends. A second call does nothing.
  void Form_Unload();
  bool Unloading() const { return unloading_; }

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
  bool unloading_ = false;
  bool showMainItem_ = true;  // "グラフ再表示(&G)" outside a modal dialog
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* menu_ = nullptr;
  std::array<QAction*, 4> items_{};
  QPointer<frmLogView> logView_;
  platform::DesktopEvents* desktop_ = nullptr;
};

}  // namespace orvane
