// The end of a collection before the links go down (a history fetch told
// to stop): from then on the ports get nothing but each modem's escape and
// hang-up, although the other groups' answers, time-outs and schedule run
// inside the waits of each stop; what was stored is counted, and every
// station left is reported stopped from its first record not fetched.
#include <gtest/gtest.h>

#include <string>

#include "SimCollectorFixture.h"
#include "TestSupport.h"
#include "platform/FileSystem.h"
#include "server/FetchSummary.h"
#include "server/ManualCollection.h"

using namespace orvane;

namespace {

// The answers taken so far, counted from the groups' log lines.
class AnswerCount final : public CollectorListener {
 public:
  void LogLine(int32_t, const std::string& line) override {
    if (line.find("[ResponseOK]") != std::string::npos) ++answers;
  }
  int answers = 0;
};

class EndCollection : public test::SimCollectorTest {
 protected:
  void SetUp() override {
    SimCollectorTest::SetUp();
    collector->AddListener(&count);
    collector->AddListener(&summary);
    collector->StartServer();
  }
  void TearDown() override {
    collector->RemoveListener(&summary);
    collector->RemoveListener(&count);
    SimCollectorTest::TearDown();
  }
  // The records of every day file: a line each, after the header line.
  int RecordsInDayFiles() const {
    int records = 0;
    for (const std::string& name : platform::ListFiles(Setting.DataFolder)) {
      if (name[0] != 'D') continue;
      const std::string bytes = test::ReadFileBytes(dir.file("Data/" + name));
      for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++records;
      --records;
    }
    return records;
  }

  AnswerCount count;
  FetchSummary summary;
};

TEST_F(EndCollection, NothingMoreIsSentAndWhatWasStoredCounts) {
  // A day of every station, as orvane-backlog --days 1 asks for it; ended
  // once about half of the 4 x 34 answers are in.
  ASSERT_TRUE(RunManualCollection(*collector, BacklogChoice(NowLocal(), 1), {}, NowLocal()));
  for (int step = 0; step < 100000 && count.answers < 70; ++step) Run(1);
  ASSERT_TRUE(collector->Collecting());
  const std::string sent1 = net.Group(1).written;
  const std::string sent3 = net.Group(3).written;

  collector->EndCollection();
  EXPECT_FALSE(collector->Collecting());
  // Past the read marks of the 10-minute cycle.
  Run(11 * 60 * 1000);
  collector->StopServer();

  const std::string after1 = net.Group(1).written.substr(sent1.size());
  const std::string after3 = net.Group(3).written.substr(sent3.size());
  EXPECT_TRUE(after1 == "+++ATH\r") << after1.size() << " bytes";
  EXPECT_TRUE(after3 == "+++ATH\r") << after3.size() << " bytes";
  EXPECT_GT(summary.Records(), 0);
  EXPECT_EQ(summary.Records(), RecordsInDayFiles());
  const std::vector<std::string> lines = summary.Lines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_NE(line.find("(collection stopped)"), std::string::npos) << line;
}

}  // namespace
