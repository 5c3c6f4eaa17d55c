#include "platform/qt/QtTimers.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace orvane::platform {
namespace {

class QtTimer final : public Timer {
 public:
  QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (onTimeout) onTimeout();
    });
  }
  void Start(int intervalMs) override { timer_.start(intervalMs); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }
  int Interval() const override { return timer_.interval(); }

 private:
  QTimer timer_;
};

class QtPump final : public EventPump {
 public:
  void ProcessPendingEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  // Sleeps at most `ms`, but returns as soon as events arrived and were
  // handled, so a wait notices serial bytes without losing a whole turn.
  void Sleep(int ms) override {
    auto* dispatcher = QThread::currentThread()->eventDispatcher();
    if (!dispatcher) {
      QThread::msleep(static_cast<unsigned long>(ms));
      return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
  }
};

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::Create() { return std::make_unique<QtTimer>(); }

void InstallQtEventPump() {
  static QtPump pump;
  SetEventPump(&pump);
}

}  // namespace orvane::platform
