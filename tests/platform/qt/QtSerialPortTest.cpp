#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"

using namespace orvane::platform;

namespace {
// A pseudo-terminal, opened by the port through a link of a name no other
// test uses: Qt names the port's lock file after the path it opens, and
// the number of a closed pseudo-terminal is soon given to another test's
// new one (whose port would meet this one's lock if both used /dev/pts/N).
struct Pty {
  int master = -1, slave = -1;
  orvane::test::TempDir dir;
  std::string name;
  Pty() {
    char buf[256];
    termios tio{};
    cfmakeraw(&tio);
    if (openpty(&master, &slave, buf, &tio, nullptr) == 0 && symlink(buf, dir.file("com").c_str()) == 0)
      name = dir.file("com");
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

// The lock file Qt keeps for an open device ("LCK..pts_3" for /dev/pts/3,
// "LCK.._tmp_x_com" for /tmp/x/com) in the first lock folder that holds it;
// "" when none does.
std::string LockFileOf(const std::string& device) {
  std::string name = device.rfind("/dev/", 0) == 0 ? device.substr(std::string("/dev/").size()) : device;
  std::replace(name.begin(), name.end(), '/', '_');
  for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp", "/var/tmp",
                             "/var/lock/lockdev", "/run/lock"}) {
    const std::string path = std::string(folder) + "/LCK.." + name;
    if (::access(path.c_str(), F_OK) == 0) return path;
  }
  return {};
}

// Whether the lock file at `path` is there and names this process as its
// holder (its first line is the holder's process ID).
bool HeldByThisProcess(const std::string& path) {
  std::ifstream in(path);
  long pid = 0;
  return in >> pid && pid == static_cast<long>(getpid());
}

// The device vanishes while nothing is written (the peer of the
// pseudo-terminal closes, as when a USB adapter is pulled): the port closes
// at once, its lock file goes, and the loss is reported once.
TEST(QtSerialPort, VanishedDeviceClosesThePortAndItsLockAtOnce) {
  Pty pty;
  ASSERT_FALSE(pty.name.empty());
  QtSerialPort port;
  std::vector<int> events;
  port.onEvent = [&](int code) { events.push_back(code); };
  ASSERT_EQ(port.Open(pty.name, SerialSettings{}), 0);
  const std::string lock = LockFileOf(pty.name);
  if (lock.empty()) GTEST_SKIP() << "Qt keeps no lock file for " << pty.name << " here";
  ASSERT_TRUE(HeldByThisProcess(lock)) << lock << " is another process's";

  close(pty.slave);
  pty.slave = -1;
  close(pty.master);
  pty.master = -1;
  Pump([&] { return !events.empty(); });
  QElapsedTimer t;  // a while longer: nothing more is reported
  t.start();
  while (t.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

  EXPECT_EQ(events, std::vector<int>{SerialPort::kEventDeviceLost});
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(HeldByThisProcess(lock)) << lock << " is still there";
  EXPECT_EQ(port.TakeLastError(), SerialPort::kErrDevice);
}

TEST(QtEventPump, SleepReturnsWithinItsLimit) {
  InstallQtEventPump();
  QElapsedTimer t;
  t.start();
  CurrentEventPump().Sleep(100);
  EXPECT_LT(t.elapsed(), 2000);
  SetEventPump(nullptr);
}
