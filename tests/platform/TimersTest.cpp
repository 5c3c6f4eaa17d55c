/*
 * FakeTimerFactory fires timers in fake-clock order, and the waits run their turns through it once
 * SetEventPump names it. ParseSerialSettings reads "baud,parity,data,stop".
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/FakeTimers.h"
#include "platform/SerialPort.h"

using namespace orvane::platform;

TEST(FakeTimers, FireInTimeOrderAndRepeat) {
  orvane::test::ScopedFakeClock clock(0);
  FakeTimerFactory timers(clock.clock());
  auto a = timers.Create();
  auto b = timers.Create();
  std::vector<std::pair<char, int64_t>> fired;
  a->onTimeout = [&] { fired.push_back({'a', clock->TickMs()}); };
  b->onTimeout = [&] {
    fired.push_back({'b', clock->TickMs()});
    b->Stop();
  };
  const int64_t t0 = clock->TickMs();
  a->Start(1000);
  b->Start(1500);
  // With periods of 1000 and 1500 ms, the fires are a at 1000, b at 1500, and a at 2000 and 3000.
  // b stopping itself in its handler prevents its fire at 3000.
  timers.Advance(3000);
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0], std::make_pair('a', t0 + 1000));
  EXPECT_EQ(fired[1], std::make_pair('b', t0 + 1500));
  EXPECT_EQ(fired[2], std::make_pair('a', t0 + 2000));
  EXPECT_EQ(fired[3], std::make_pair('a', t0 + 3000));
  EXPECT_FALSE(b->IsActive());
}

TEST(FakeTimers, WaitsRunTimersAndEndByLimitOrCondition) {
  orvane::test::ScopedFakeClock clock(0);
  FakeTimerFactory timers(clock.clock());
  // The pump is cleared at the end because it points at this test's local factory.
  SetEventPump(&timers);
  auto t = timers.Create();
  int ticks = 0;
  t->onTimeout = [&] { ++ticks; };
  t->Start(250);
  const int64_t start = clock->TickMs();
  EXPECT_FALSE(WaitUntil([] { return false; }, 1000));
  // The limit is exceeded only on the turn after 1000 ms: 1100 ms in all.
  EXPECT_EQ(clock->TickMs() - start, 1100);
  // The timer fired at 250, 500, 750 and 1000 ms.
  EXPECT_EQ(ticks, 4);
  // The fifth tick comes at 1250 ms and the sixth at 1500 ms, within the next 1000 ms limit.
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 6; }, 1000));
  WaitMilliseconds(500);
  SetEventPump(nullptr);
}

TEST(SerialSettings, ParsesTheLineSettingsText) {
  SerialSettings s;
  ASSERT_TRUE(ParseSerialSettings("9600,n,8,2", s));
  EXPECT_EQ(s.baud, 9600);
  EXPECT_EQ(s.parity, 'n');
  EXPECT_EQ(s.dataBits, 8);
  EXPECT_EQ(s.stopBits, 2);
  for (const char* bad : {"", "4800", "4800,x,8,2", "4800,n,8", "48a0,n,8,2", "4800,n,8,2,1"})
    EXPECT_FALSE(ParseSerialSettings(bad, s)) << bad;
  // Each failed parse leaves the settings as the last good parse set them.
  EXPECT_EQ(s.baud, 9600);
}
