/*
 * Tests StartSiblings, which hands each entry of a sibling list to a launch function the caller
 * gives, along with its file and arguments. The start list holds two launches and the exit list
 * two more. A launch that returns false or throws must not stop the next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/SiblingPrograms.h"

using namespace orvane;

namespace {

struct Call {
  std::string file;
  std::vector<std::string> args;
};

TEST(SiblingPrograms, CommandsAtStartAndAtExit) {
  std::vector<Call> calls;
  // The recorder keeps every call and reports success, so all four entries are reached.
  auto record = [&](const std::string& f, const std::vector<std::string>& a) {
    calls.push_back({f, a});
    return true;
  };
  StartSiblings(SiblingsAtStart(), record);
  StartSiblings(SiblingsAtExit(), record);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].file, "redezodor.exe");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"-i"});
  EXPECT_EQ(calls[1].file, "PluvetSalvage.exe");
  EXPECT_TRUE(calls[1].args.empty());
  // Only the arguments are checked for the calls from the exit list.
  EXPECT_EQ(calls[2].args, std::vector<std::string>{"-c"});
  EXPECT_EQ(calls[3].args, std::vector<std::string>{"-close"});
}

TEST(SiblingPrograms, AFailingFirstSiblingDoesNotStopTheSecond) {
  for (bool throws : {false, true}) {
    std::vector<std::string> started;
    StartSiblings(SiblingsAtStart(), [&](const std::string& f, const std::vector<std::string>&) {
      if (f == "redezodor.exe") {
        if (throws) throw std::runtime_error("cannot start");
        return false;
      }
      started.push_back(f);
      return true;
    });
    EXPECT_EQ(started, std::vector<std::string>{"PluvetSalvage.exe"}) << throws;
  }
}

}  // namespace
