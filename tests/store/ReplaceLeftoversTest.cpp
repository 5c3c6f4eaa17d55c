// What a replacement cut short (killed between its write and its rename, or
// a power cut) leaves beside the data files: gone once the store first
// touches the folder, while every other file stays, however close its name.
// The wider set of files the collector makes and removes as it works.
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreTestFixture.h"
#include "store/DataFolder.h"

using namespace orvane;

namespace {

struct LeftoverCase {
  const char* name;
  bool leftover;
  bool working;  // the collector makes it and removes it on its own as it works
};

const LeftoverCase kNames[] = {
    {"Y2026_0101.csv.orvane-tmp", true, true},
    {"D261211_0102.csv.orvane-tmp", true, true},
    {"M2612_0816.csv.orvane-tmp", true, true},
    {"D261211_0102.csv.20261212143005.broken.orvane-tmp", true, true},
    {"Y2026_0101.csv.20261212143005-12.broken.orvane-tmp", true, true},
    {"Refetch_0316.txt.orvane-tmp", true, true},
    // Not the store's: an operator's files, a data file and a kept original.
    // Any replacement's temporary file is still one the collector removes.
    {"Y2026_0101.csv", false, false},
    {"D261211_0102.csv.20261212143005.broken", false, false},
    {"notes.txt.orvane-tmp", false, true},
    {".orvane-tmp", false, false},
    {"Y2026_0101.csv.orvane-tmp.bak", false, false},
    {"Y2026_0101.csv.orvane-tmp2", false, false},
    {"y2026_0101.csv.orvane-tmp", false, true},
    {"Y2026_0101.CSV.orvane-tmp", false, true},
    {"Y26_0101.csv.orvane-tmp", false, true},
    {"Y2026_01011.csv.orvane-tmp", false, true},
    {"D2612x1_0102.csv.orvane-tmp", false, true},
    {"D261211_0102.csv.broken.orvane-tmp", false, true},
    {"D261211_0102.csv.2026121214300.broken.orvane-tmp", false, true},
    {"D261211_0102.csv.20261212143005-.broken.orvane-tmp", false, true},
    {"D261211_0102.csv.20261212143005-x.broken.orvane-tmp", false, true},
    {"tmp.csv.20261212143005.broken.orvane-tmp", false, true},
    // A station's "ask again" mark stays; only its replacement's leftover
    // goes. The collector removes the mark itself once no read needs it.
    {"Refetch_0316.txt", false, true},
    {"Refetch_316.txt.orvane-tmp", false, true},
    {"Refetch_316.txt", false, false},
    {"Refetch_03161.txt", false, false},
    {"refetch_0316.txt", false, false},
    {"Refetch_0316.txt.bak", false, false},
    {"Refetch_0316.csv", false, false},
    // The work files through which the store rewrites a data file, left
    // empty or partial by a power cut.
    {"tmp.csv", true, true},
    {"tmpm.csv", true, true},
    {"tmpd.csv", true, true},
    {"TMP.CSV", false, false},
    {"tmp.csv.bak", false, false},
    {"tmpx.csv", false, false},
    {"tmp.csv.orvane-tmp", false, true},
    {"old_tmpm.csv", false, false},
    // Data files: gone, they are data lost.
    {"D261211_0102.csv", false, false},
    {"M2612_0816.csv", false, false},
};

TEST(ReplaceLeftoverNames, OnlyTheStoresOwnTemporaryFiles) {
  for (const LeftoverCase& c : kNames) EXPECT_EQ(IsReplaceLeftoverName(c.name), c.leftover) << c.name;
}

// What may vanish from the data folder while a backup copies it without
// anything being lost: every leftover, the marks and any temporary file,
// but never a data file.
TEST(CollectorWorkingFileNames, TheFilesThatComeAndGoAsTheCollectorWorks) {
  for (const LeftoverCase& c : kNames) EXPECT_EQ(IsCollectorWorkingFileName(c.name), c.working) << c.name;
}

class ReplaceLeftovers : public test::StoreTest {};

TEST_F(ReplaceLeftovers, GoWhenTheStoreFirstTouchesTheFolder) {
  // In a second data folder, a folder of each leftover's name: nobody's
  // leftover.
  const std::string folders = dir_.path() + "/Folders/";
  for (const LeftoverCase& c : kNames) {
    test::WriteFileBytes(DataFile(c.name), "partial");
    if (c.leftover) std::filesystem::create_directories(folders + c.name);
  }

  for (const std::string& folder : {DataFolder(), folders}) {
    StationFileSetup setup;
    setup.GroupNo = 1;
    setup.ID = 1;
    setup.Path = folder;
    clsCore_ReportFileA(setup).SearchLastDate();
  }

  for (const LeftoverCase& c : kNames) {
    EXPECT_EQ(std::filesystem::exists(DataFile(c.name)), !c.leftover) << c.name;
    if (c.leftover) {
      EXPECT_TRUE(std::filesystem::is_directory(folders + c.name)) << c.name;
    }
  }
}

// A month file held open elsewhere leaves its new content in its work
// file; the store never takes that for a leftover in the process that
// wrote it, whichever of its files touched the folder first: the folder is
// cleared at the first touch, before any write.
TEST_F(ReplaceLeftovers, NotTheWorkFileTheStoreItselfKeeps) {
  const StationFileSetup setup{1, 2, DataFolder(), false, 35.0, 139.0};
  const ObservationValues values{.Temp = 20.0};
  clsCore_ReportFileB(setup).WriteData(true, test::LocalDate(2006, 7, 20, 5, 0), values);
  busy_ = [this](const std::string& path) { return path == DataFile("M0607_0102.csv"); };
  clsCore_ReportFileB(setup).WriteData(true, test::LocalDate(2006, 7, 20, 6, 0), values);
  ASSERT_TRUE(std::filesystem::exists(DataFile("tmpm.csv")));
  busy_ = nullptr;

  clsCore_ReportFileA(setup).SearchLastDate();
  EXPECT_TRUE(std::filesystem::exists(DataFile("tmpm.csv")));
}

}  // namespace
