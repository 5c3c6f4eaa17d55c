#pragma once
// The windows a modal dialog blocks, as the desktop's input finds them:
// each watched window is noted while it is blocked.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <set>

namespace orvane::test {

struct BlockedWindows : QObject {
  // `w` must be shown.
  void Watch(QWidget& w) { w.windowHandle()->installEventFilter(this); }
  bool Blocked(QWidget& w) const { return blocked.count(w.windowHandle()) != 0; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) blocked.insert(o);
    if (e->type() == QEvent::WindowUnblocked) blocked.erase(o);
    return false;
  }
  std::set<QObject*> blocked;
};

}  // namespace orvane::test
