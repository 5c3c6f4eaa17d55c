#pragma once
// Common set-up of the loader and extraction tests: a data folder of their
// own, the program state from its start (empty observation arrays) and put
// back afterwards, and a recorder that answers message boxes.
#include <gtest/gtest.h>

#include "DataFileFixture.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "viewdata/ObservationArrays.h"

namespace orvane::test {

class ViewDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Setting.DataFolder = dir_.path(); }
  // Copies a fixture of tests/data/viewdata into the data folder.
  void CopyFixture(const std::string& name) {
    WriteFileBytes(dir_.file(name), ReadFileBytes(std::string(ORVANE_TEST_DATA_DIR) + "/viewdata/" + name));
  }
  void Write(const std::string& name, const std::vector<std::string>& lines) { WriteDataFile(dir_.file(name), lines); }
  void ExpectBrokenFileMessage(const std::string& fileName) {
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "データファイル(" + fileName + ")が壊れています。");
    EXPECT_EQ(messages_.boxes[0].title, "実行エラー");
    EXPECT_EQ(messages_.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages_.boxes[0].buttons, platform::MsgButtons::Ok);
  }

  ScopedProgramState state_;
  TempDir dir_;
  MessageRecorder messages_;
};

}  // namespace orvane::test
