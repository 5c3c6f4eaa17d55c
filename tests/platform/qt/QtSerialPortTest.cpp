#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"

using namespace orvane::platform;

namespace {
struct Pty {
  int master = -1, slave = -1;
  std::string name;
  Pty() {
    char buf[256];
    termios tio{};
    cfmakeraw(&tio);
    if (openpty(&master, &slave, buf, &tio, nullptr) == 0) name = buf;
  }
  ~Pty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
};

void Pump(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
}  // namespace

TEST(QtSerialPort, MissingDeviceIsAnInvalidPort) {
  QtSerialPort port;
  EXPECT_EQ(port.Open("/dev/no-such-tty-orvane", SerialSettings{}), SerialPort::kErrInvalidPort);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.Write("x"), SerialPort::kErrPortNotOpen);
  EXPECT_EQ(port.TakeLastError(), SerialPort::kErrPortNotOpen);
  EXPECT_EQ(port.TakeLastError(), 0) << "forgotten once taken";
}

TEST(QtSerialPort, MovesEveryByteBothWaysOverAPseudoTerminal) {
  Pty pty;
  ASSERT_FALSE(pty.name.empty());
  QtSerialPort port;
  std::string got;
  port.onEvent = [&](int code) {
    if (code == SerialPort::kEventReceive) got += port.ReadAll();
  };
  ASSERT_EQ(port.Open(pty.name, SerialSettings{}), 0);
  const std::string bytes("\x10\x02\x00\xFF\r\nOK\x10\x03", 10);
  ASSERT_EQ(write(pty.master, bytes.data(), bytes.size()), 10);
  Pump([&] { return got.size() >= bytes.size(); });
  EXPECT_EQ(got, bytes);

  ASSERT_EQ(port.Write(std::string("AT\r\0", 4)), 0);
  char buf[16];
  std::string out;
  QElapsedTimer t;
  t.start();
  fcntl(pty.master, F_SETFL, O_NONBLOCK);
  while (out.size() < 4 && t.elapsed() < 2000) {
    ssize_t n = read(pty.master, buf, sizeof buf);
    if (n > 0) out.append(buf, static_cast<size_t>(n));
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(out, std::string("AT\r\0", 4));
}

// A pseudo-terminal has no lines to report: no DSR line, no event, no
// failure.
TEST(QtSerialPort, PseudoTerminalReportsNoLines) {
  Pty pty;
  ASSERT_FALSE(pty.name.empty());
  QtSerialPort port;
  std::vector<int> events;
  port.onEvent = [&](int code) { events.push_back(code); };
  ASSERT_EQ(port.Open(pty.name, SerialSettings{}), 0);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(port.IsOpen());
  EXPECT_FALSE(port.DsrLine().has_value());
  EXPECT_EQ(port.TakeLastError(), 0);
}

TEST(QtEventPump, SleepReturnsWithinItsLimit) {
  InstallQtEventPump();
  QElapsedTimer t;
  t.start();
  CurrentEventPump().Sleep(100);
  EXPECT_LT(t.elapsed(), 2000);
  SetEventPump(nullptr);
}
