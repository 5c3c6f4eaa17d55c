// main() of the test programs without Qt: GoogleTest's, with the rule
// that a message box the test did not expect fails it.
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  orvane::test::FailUnexpectedMessageBoxes();
  return RUN_ALL_TESTS();
}
