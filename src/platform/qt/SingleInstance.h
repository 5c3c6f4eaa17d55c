#pragma once
// One running copy per user: the first start holds a lock file and listens
// on a local socket; a later start asks it to raise its window, or just
// ends, and never runs a second collector.
#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>
#include <string>

namespace orvane::platform {

class SingleInstance {
 public:
  // `key` names the lock and the socket (tests pass their own).
  explicit SingleInstance(std::string key);
  ~SingleInstance();

  // True when this process is the first copy (it then listens). False when
  // another copy runs; when `raiseOther` is set the other copy is asked to
  // bring its window to the front.
  bool Acquire(bool raiseOther);

  // Called in the first copy when a later start asks to raise it.
  std::function<void()> onRaiseRequest;

 private:
  std::string key_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace orvane::platform
