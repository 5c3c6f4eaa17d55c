#pragma once
// The backup window ("バックアップ"): copies the settings file and the data
// folder's files into a new time-stamped folder below the chosen
// destination, with the progress in the frame's caption and the bar. The
// copy runs in small steps between the program's other events, so the
// collection goes on and the window stays alive; it cannot be closed while
// it copies. The data folder is listed when the copy starts, not when the
// window opens. The copy is named as unfinished until it is complete, so
// one cut short by the program's end is never taken for a backup. A
// failed copy stops, removes what it made of the backup, says why and can
// be closed again. A complete copy that left out working files the
// collector removed during the copy names them in a box before the window
// closes.
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/BackupJob.h"

namespace orvane {

class frmBackup final : public QDialog {
 public:
  explicit frmBackup(QWidget* parent = nullptr);
  ~frmBackup() override;

  QGroupBox* Frame1;
  QLineEdit* Text1;
  QPushButton* cmdPath;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QProgressBar* ProgressBar1;

  void cmdPath_Click();
  void cmdOK_Click();
  bool Copying() const { return copier_ != nullptr; }
  // Cancel, Esc: closes without a backup, except while copying.
  void reject() override;

  // The folder browser, opened at `start`: hands the chosen folder to
  // `chosen`, nothing when cancelled. Defaults to the desktop's own
  // browser, which goes away with this window.
  std::function<void(const std::string& start, std::function<void(const std::string&)> chosen)> BrowseForFolder;
  // Each file copied: how many, and the caption shown.
  std::function<void(int done, const std::string& caption)> onProgress;
  // Bytes copied per step (between two turns of the event loop).
  size_t stepBytes = 256 * 1024;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CopyStep();
  void Failed(std::string error);
  // While a copy runs the destination cannot change.
  void LockDestination(bool locked);

  std::unique_ptr<BackupCopier> copier_;
  std::string destination_;
  QTimer step_;
};

}  // namespace orvane
