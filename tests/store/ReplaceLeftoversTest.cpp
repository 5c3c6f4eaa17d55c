// What a replacement killed between its write and its rename leaves beside
// the data files: gone once the store first touches the folder, while every
// other file stays, however close its name.
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreTestFixture.h"
#include "store/DataFolder.h"

using namespace orvane;

namespace {

struct LeftoverCase {
  const char* name;
  bool leftover;
};

const LeftoverCase kNames[] = {
    {"Y2026_0101.csv.orvane-tmp", true},
    {"D261211_0102.csv.orvane-tmp", true},
    {"M2612_0816.csv.orvane-tmp", true},
    {"D261211_0102.csv.20261212143005.broken.orvane-tmp", true},
    {"Y2026_0101.csv.20261212143005-12.broken.orvane-tmp", true},
    // Not the store's: an operator's files, a data file and a kept original.
    {"Y2026_0101.csv", false},
    {"D261211_0102.csv.20261212143005.broken", false},
    {"notes.txt.orvane-tmp", false},
    {".orvane-tmp", false},
    {"Y2026_0101.csv.orvane-tmp.bak", false},
    {"Y2026_0101.csv.orvane-tmp2", false},
    {"y2026_0101.csv.orvane-tmp", false},
    {"Y2026_0101.CSV.orvane-tmp", false},
    {"Y26_0101.csv.orvane-tmp", false},
    {"Y2026_01011.csv.orvane-tmp", false},
    {"D2612x1_0102.csv.orvane-tmp", false},
    {"D261211_0102.csv.broken.orvane-tmp", false},
    {"D261211_0102.csv.2026121214300.broken.orvane-tmp", false},
    {"D261211_0102.csv.20261212143005-.broken.orvane-tmp", false},
    {"D261211_0102.csv.20261212143005-x.broken.orvane-tmp", false},
    {"tmp.csv.20261212143005.broken.orvane-tmp", false},
};

TEST(ReplaceLeftoverNames, OnlyTheStoresOwnTemporaryFiles) {
  for (const LeftoverCase& c : kNames) EXPECT_EQ(IsReplaceLeftoverName(c.name), c.leftover) << c.name;
}

class ReplaceLeftovers : public test::StoreTest {};

TEST_F(ReplaceLeftovers, GoWhenTheStoreFirstTouchesTheFolder) {
  for (const LeftoverCase& c : kNames) test::WriteFileBytes(DataFile(c.name), "partial");
  // A folder of a leftover's name is nobody's leftover.
  std::filesystem::create_directories(DataFile("M2612_0101.csv.orvane-tmp"));

  StationFileSetup setup;
  setup.GroupNo = 1;
  setup.ID = 1;
  setup.Path = DataFolder();
  clsCore_ReportFileA(setup).SearchLastDate();

  for (const LeftoverCase& c : kNames) EXPECT_EQ(std::filesystem::exists(DataFile(c.name)), !c.leftover) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(DataFile("M2612_0101.csv.orvane-tmp")));
}

}  // namespace
