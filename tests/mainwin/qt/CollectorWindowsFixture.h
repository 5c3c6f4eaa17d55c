#pragma once
// The main window and the server window on the simulator's collector, and
// the settings windows when a test makes them (`setup`): every window is
// closed before the collector ends.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <memory>

#include "SimCollectorFixture.h"
#include "mainwin/qt/frmTop.h"
#include "server/qt/frmServer.h"
#include "setup/qt/SetupWindows.h"

namespace orvane::test {

class CollectorWindowsTest : public SimCollectorTest {
 protected:
  // The main window and the server window, the one knowing the other.
  void OpenWindows() {
    top = std::make_unique<frmTop>(collector.get());
    server = std::make_unique<frmServer>(*collector);
    top->SetServer(server.get());
  }
  void TearDown() override {
    setup.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    top.reset();
    server.reset();
    SimCollectorTest::TearDown();
  }
  // The main window's menu of this caption.
  QAction* MenuOf(const char* caption) {
    for (QAction* a : top->menuBar()->actions())
      if (a->text() == QString::fromUtf8(caption)) return a;
    return nullptr;
  }

  std::unique_ptr<frmTop> top;
  std::unique_ptr<frmServer> server;
  std::unique_ptr<SetupWindows> setup;
};

}  // namespace orvane::test
