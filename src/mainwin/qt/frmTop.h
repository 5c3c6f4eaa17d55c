#pragma once
// The main window ("Tessival 「オルヴェイン」"): menus, status bar and the
// refresh timer of the current view. It exists in every mode, hidden in the
// collector modes, where it still keeps the collector's status texts.
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "server/CollectorListener.h"

namespace orvane {

class Collector;
class frmServer;

class frmTop final : public QMainWindow, public CollectorListener {
 public:
  // Listens to `collector` (may be null) for as long as it lives.
  explicit frmTop(Collector* collector = nullptr);
  ~frmTop() override;
  void SetServer(frmServer* server) { server_ = server; }

  // CollectorListener: the status bar shows every status text; while a
  // collection runs the view is refreshed every 5 s, else every 10 s.
  void StatusText(const std::string& text, StatusKind kind) override;
  void CollectingChanged(bool collecting) override;

  void SetRefreshInterval(int32_t ms);
  int32_t RefreshInterval() const { return Timer1.interval(); }
  void SetStatusText(const std::string& text);
  void RefreshView();

  QString StatusText() const { return staBar->text(); }

  // Close by code (from the server's exit): stops the server when the
  // cycle is manual, then ends the program.
  void CloseByCode();

  QTimer Timer1;
  // Opens the help file at a topic.
  std::function<void(int)> onHelp;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OpenDataFolder();
  void OpenAbout();
  Collector* collector_;
  frmServer* server_ = nullptr;
  QLabel* staBar;
};

}  // namespace orvane
