// main() of the Qt test programs: a QApplication must exist before any
// widget is made. Runs offscreen unless the environment says otherwise. A
// message box the test did not expect fails it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TestSupport.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  orvane::test::FailUnexpectedMessageBoxes();
  return RUN_ALL_TESTS();
}
