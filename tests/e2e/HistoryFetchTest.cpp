// orvane-backlog against the simulator: the history of every station fetched
// through the manual collection's request, once; a later run fetches only
// what is new, and it never runs beside the program.
#include <gtest/gtest.h>

#include "E2eHarness.h"

using namespace orvane;
using e2e::Harness;

namespace {

int Lines(const std::string& bytes) {
  int n = 0;
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
  return n;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

TEST(HistoryFetch, OnceInFullThenOnlyWhatIsNew) {
  Harness h("2026-12-12 10:00:26");
  h.Configure({{1, 1, {1}}, {1, 2, {1, 2}}}, "手動収集");
  h.StartSim();
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out << h.GroupLog(1);
  // 11 December 00:10 up to 12 December 10:00, both stations.
  EXPECT_NE(out.find("408 records stored"), std::string::npos) << out;
  for (const char* station : {"0101", "0102"}) {
    EXPECT_EQ(Lines(test::ReadFileBytes(h.DataFile(std::string("D261211_") + station + ".csv"))), 1 + 144);
    EXPECT_EQ(Lines(test::ReadFileBytes(h.DataFile(std::string("D261212_") + station + ".csv"))), 1 + 60);
  }
  const std::string first = "[DataRead]データREAD要求 指定時刻=2026/12/11 0:10:00 個数=6";
  EXPECT_EQ(Count(h.GroupLog(1), first), 2) << h.GroupLog(1);

  // A later run: nothing after 10:00 is due yet, so nothing is asked again.
  ASSERT_EQ(h.RunBacklog({}, 60, out), 0) << out;
  EXPECT_NE(out.find("0 records stored"), std::string::npos) << out;
  EXPECT_EQ(Count(h.GroupLog(1), first), 2);
  EXPECT_EQ(Count(h.GroupLog(1), "[DataRead]"), 2 * 34);

  // Never beside the program: one collector per installation.
  h.StartOrvane();
  // Its link is up once the log holds a third modem start (after the two runs').
  ASSERT_TRUE(h.WaitForLog(1, "[ModemInitializeOK]", 30, 3)) << h.GroupLog(1);
  EXPECT_EQ(h.RunBacklog({"--days", "1"}, 30, out), 1);
  EXPECT_NE(out.find("the program is running"), std::string::npos) << out;
  EXPECT_EQ(h.RunBacklog({"--days", "0"}, 30, out), 2);
}

}  // namespace
