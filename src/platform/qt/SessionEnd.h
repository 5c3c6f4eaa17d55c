#pragma once
// The end of the desktop session (the session manager asks to save, or the
// process is told to terminate: SIGTERM, SIGHUP, SIGINT) reaches the program
// as one call on the user-interface thread, so it can take its links down
// as at any other exit. Only one watcher exists at a time.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orvane::platform {

class SessionEnd final : public QObject {
 public:
  explicit SessionEnd(std::function<void()> onEnd);
  ~SessionEnd() override;

 private:
  void Fire();
  std::function<void()> onEnd_;
  QSocketNotifier* notifier_ = nullptr;
  bool fired_ = false;
};

}  // namespace orvane::platform
