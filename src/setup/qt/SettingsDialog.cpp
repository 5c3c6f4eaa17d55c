#include "setup/qt/SettingsDialog.h"

#include <QCloseEvent>
#include <QPushButton>

namespace orvane {

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void SettingsDialog::MakeModeless() {
  setParent(nullptr);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
}

void SettingsDialog::Unload() {
  if (unloaded_) return;
  byCode_ = true;
  close();
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  if (!byCode_ && !QueryUnload()) {
    event->ignore();
    return;
  }
  // A close box answered by ending the program may have closed it already.
  if (unloaded_) return;
  unloaded_ = true;
  event->accept();
  // Ends a modal loop without QDialog's own close handling (which would
  // treat the close as a Cancel).
  setResult(byCode_ ? Accepted : Rejected);
  if (onUnloaded) onUnloaded();
}

void SettingsDialog::reject() {
  // Esc: the Cancel button's handler decides (it may ask, or be hidden).
  if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) cancelButton_->click();
}

QPushButton* MakeButton(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setAutoDefault(false);
  return b;
}

}  // namespace orvane
