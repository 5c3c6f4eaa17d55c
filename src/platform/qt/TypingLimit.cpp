#include "platform/qt/TypingLimit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace orvane::platform {

namespace {

class TypingLimitFilter final : public QObject {
 public:
  TypingLimitFilter(QLineEdit* box, int maxLength) : QObject(box), box_(box), maxLength_(maxLength) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    if (event->type() == QEvent::KeyPress) return DropsKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) FitCommit(*static_cast<QInputMethodEvent*>(event));
    return false;
  }

 private:
  // Characters the box keeps of its text when typing replaces the selection.
  int Kept() const { return static_cast<int>(box_->text().size() - box_->selectedText().size()); }

  // A key that types characters the box has no room for. Keys without a
  // printable character (Backspace, arrows, Ctrl+V) are no typing.
  bool DropsKey(const QKeyEvent& key) const {
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    return Kept() + text.size() > maxLength_;
  }

  // A word from the input method keeps what fits, as a limited box does.
  void FitCommit(QInputMethodEvent& event) const {
    const QString commit = event.commitString();
    if (commit.isEmpty()) return;
    const int room = std::max(0, maxLength_ - (Kept() - event.replacementLength()));
    if (commit.size() > room)
      event.setCommitString(commit.left(room), event.replacementStart(), event.replacementLength());
  }

  QLineEdit* box_;
  int maxLength_;
};

}  // namespace

void LimitTyping(QLineEdit* box, int maxLength) {
  box->setMaxLength(std::numeric_limits<int>::max());
  box->installEventFilter(new TypingLimitFilter(box, maxLength));
}

}  // namespace orvane::platform
