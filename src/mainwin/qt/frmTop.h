#pragma once
// The main window ("Tessival 「オルヴェイン」"): menus, status bar and the
// refresh timer of the current view. It exists in every mode, hidden in the
// collector modes, because the collector writes its status texts here.
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "link/SequenceSinks.h"

namespace orvane {

class frmServer;

class frmTop final : public QMainWindow, public MainWindowServices {
 public:
  explicit frmTop(frmServer* server = nullptr);
  void SetServer(frmServer* server) { server_ = server; }

  // MainWindowServices
  void SetRefreshInterval(int32_t ms) override;
  int32_t RefreshInterval() override { return Timer1.interval(); }
  void SetStatusText(const std::string& text) override;
  void RefreshView() override;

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
  frmServer* server_;
  QLabel* staBar;
};

}  // namespace orvane
