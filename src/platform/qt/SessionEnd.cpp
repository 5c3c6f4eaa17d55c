/*
 * Uses a pipe between a signal handler and a QSocketNotifier to turn SIGTERM, SIGHUP, SIGINT or a
 * commitDataRequest into one onEnd_ call. The call arrives from the event loop. g_pipe is shared
 * file-scope state.
 */
#include "platform/qt/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>

namespace orvane::platform {
namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// This runs in signal context, so it only writes one byte; the notifier does the real work.
void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &c, 1);
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  if (::pipe(g_pipe) == 0) {
    for (int fd : g_pipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      char buf[16];
      // Reads up to 16 bytes, so a burst of signals is drained by few wake-ups.
      [[maybe_unused]] ssize_t n = ::read(g_pipe[0], buf, sizeof buf);
      Fire();
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &sa, nullptr);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { Fire(); });
}

SessionEnd::~SessionEnd() {
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete notifier_;
  notifier_ = nullptr;
  for (int& fd : g_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void SessionEnd::Fire() {
  // Repeated signals, or a signal followed by commitDataRequest, still call onEnd_ only once.
  if (fired_) return;
  fired_ = true;
  if (onEnd_) onEnd_();
}

}  // namespace orvane::platform
