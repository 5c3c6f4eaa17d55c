#pragma once
// A number box that also tells its owner when the focus leaves it.
#include <QFocusEvent>
#include <functional>

#include "setup/qt/EntryBoxes.h"

namespace orvane {

class CoordinateLineEdit final : public DigitLineEdit {
 public:
  using DigitLineEdit::DigitLineEdit;
  std::function<void()> onLeave;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    DigitLineEdit::focusOutEvent(event);
    // A box of ours taking the focus (a message) is no leaving.
    if (onLeave && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) onLeave();
  }
};

}  // namespace orvane
