#pragma once
// The window base of every settings dialog and wizard page. It tells a
// close by the user (the close box, which may ask and be refused) from a
// close by code (after OK, Next, Prev or a confirmed Cancel, which asks
// nothing), and sends Esc to the window's Cancel button.
#include <QDialog>
#include <functional>

class QPushButton;

namespace orvane {

class SettingsDialog : public QDialog {
 public:
  explicit SettingsDialog(QWidget* parent = nullptr);

  // Closes the window by code; nothing is asked. A modeless page is
  // deleted afterwards.
  void Unload();
  // The window was closed (by code or by the user).
  bool Unloaded() const { return unloaded_; }
  // Called once when the window has closed, either way.
  std::function<void()> onUnloaded;

  // Makes the window a modeless page or editor without an owner that goes
  // away when it closes.
  void MakeModeless();

 protected:
  // A close by the user: false keeps the window open.
  virtual bool QueryUnload() { return true; }
  // The button that Esc presses (none: Esc does nothing).
  void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  bool byCode_ = false;
  bool unloaded_ = false;
  QPushButton* cancelButton_ = nullptr;
};

// A button with a caption given in UTF-8.
QPushButton* MakeButton(const char* caption, QWidget* parent);

}  // namespace orvane
