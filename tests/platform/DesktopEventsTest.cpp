// Devices that vanish are reported once by their port name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "TestSupport.h"
#include "platform/DesktopEvents.h"
#include "platform/Registry.h"

using namespace orvane;

namespace {

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST(DeviceRemovalWatch, ReportsEachVanishedDeviceOnceUntilItReturns) {
  test::TempDir dir;
  const std::string usb = dir.file("ttyUSB0");
  const std::string pty = dir.file("pts7");
  const std::string link = dir.file("pluvet-com3");  // a link to the pty
  Touch(usb);
  Touch(pty);
  ASSERT_EQ(::symlink(pty.c_str(), link.c_str()), 0);
  platform::DeviceRemovalWatch watch({{"COM1", usb}, {"COM2", dir.file("never")}, {"COM3", link}});
  EXPECT_TRUE(watch.Poll().empty());

  ::unlink(usb.c_str());
  ::unlink(pty.c_str());  // the link stays, its target is gone
  EXPECT_EQ(watch.Poll(), (std::vector<std::string>{"COM1", "COM3"}));
  EXPECT_TRUE(watch.Poll().empty());

  Touch(usb);
  EXPECT_TRUE(watch.Poll().empty());
  ::unlink(usb.c_str());
  EXPECT_EQ(watch.Poll(), (std::vector<std::string>{"COM1"}));
}

// Only the devices watched at a look are looked at: one that vanishes while
// it is not watched is not reported, and its first look when it is watched
// again is a first look.
TEST(DeviceRemovalWatch, LooksOnlyAtTheWatchedDevices) {
  test::TempDir dir;
  const std::string com1 = dir.file("ttyUSB0");
  const std::string com2 = dir.file("ttyUSB1");
  Touch(com1);
  Touch(com2);
  std::set<std::string> watched = {"COM1"};
  const auto filter = [&](const std::string& name) { return watched.count(name) > 0; };
  platform::DeviceRemovalWatch watch({{"COM1", com1}, {"COM2", com2}}, filter);

  ::unlink(com2.c_str());
  EXPECT_TRUE(watch.Poll(filter).empty()) << "COM2 is not in use";
  watched = {"COM1", "COM2"};
  EXPECT_TRUE(watch.Poll(filter).empty()) << "COM2's first look finds it missing";
  Touch(com2);
  EXPECT_TRUE(watch.Poll(filter).empty());
  ::unlink(com1.c_str());
  ::unlink(com2.c_str());
  EXPECT_EQ(watch.Poll(filter), (std::vector<std::string>{"COM1", "COM2"}));

  Touch(com1);
  watch.Poll(filter);
  watched = {};
  ::unlink(com1.c_str());
  EXPECT_TRUE(watch.Poll(filter).empty());
  Touch(com1);
  watched = {"COM1"};
  EXPECT_TRUE(watch.Poll(filter).empty());
  ::unlink(com1.c_str());
  EXPECT_EQ(watch.Poll(filter), (std::vector<std::string>{"COM1"}));
}

// The ports in use are watched; every port is while a window with a port
// of its own listens for removals.
TEST(DesktopEvents, WatchesThePortsInUseOrEveryPortForAListeningWindow) {
  platform::DesktopEvents events;
  EXPECT_TRUE(events.Watched("COM5")) << "nobody said what is in use";
  events.deviceInUse = [](const std::string& name) { return name == "COM3"; };
  EXPECT_TRUE(events.Watched("COM3"));
  EXPECT_FALSE(events.Watched("COM5"));
  const int id = events.AddDeviceRemovedListener([](const std::string&) {});
  EXPECT_TRUE(events.Watched("COM5"));
  events.RemoveDeviceRemovedListener(id);
  EXPECT_FALSE(events.Watched("COM5"));
}

TEST(DeviceRemovalWatch, SerialPortsAreNamedAfterTheirNumbers) {
  test::TempDir dir;
  platform::ResetRegistry(dir.file("registry.conf"));
  platform::Registry().Set("COM3", "/dev/ttyUSB0");
  const auto ports = platform::SerialPortDevices();
  ASSERT_EQ(ports.size(), 20u);
  EXPECT_EQ(ports[0].name, "COM1");
  EXPECT_EQ(ports[2].name, "COM3");
  EXPECT_EQ(ports[2].path, "/dev/ttyUSB0");
  EXPECT_EQ(ports[19].name, "COM20");
  platform::ResetRegistry(dir.file("none.conf"));
}

TEST(DesktopEvents, RaisingWithoutListenersDoesNothing) {
  platform::DesktopEvents events;
  events.RaiseDeviceRemoved("COM1");
  events.RaiseSuspend();
  events.RaiseResume();
  int heard = 0;
  events.onSuspend = [&] { ++heard; };
  events.RaiseSuspend();
  EXPECT_EQ(heard, 1);
}

TEST(DesktopEvents, RemovalsReachTheCollectorThenEveryListenerUntilItLeaves) {
  platform::DesktopEvents events;
  std::vector<std::string> heard;
  events.onDeviceRemoved = [&](const std::string& name) { heard.push_back("collector " + name); };
  int second = 0;
  const int first = events.AddDeviceRemovedListener([&](const std::string& name) {
    heard.push_back("first " + name);
    events.RemoveDeviceRemovedListener(second);  // a listener may end another's listening
  });
  second = events.AddDeviceRemovedListener([&](const std::string& name) { heard.push_back("second " + name); });
  events.RaiseDeviceRemoved("COM3");
  EXPECT_EQ((std::vector<std::string>{"collector COM3", "first COM3", "second COM3"}), heard);
  heard.clear();
  events.RemoveDeviceRemovedListener(first);
  events.RaiseDeviceRemoved("COM4");
  EXPECT_EQ((std::vector<std::string>{"collector COM4"}), heard);
}

}  // namespace
