#pragma once
// A data folder as the collector leaves it, a settings file and a
// destination, and the copy run in small steps, for the tests of the
// backup's copier.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "server/BackupJob.h"

namespace orvane::test {

namespace fs = std::filesystem;

// Everything below a folder (links not followed), as paths relative to
// it, sorted.
inline std::vector<std::string> Tree(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(folder)) paths.push_back(fs::relative(e.path(), folder));
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The data folder when the copy starts, in the order the copier takes it
// (by name): data files with the collector's own files between them.
inline const std::vector<std::string> kListed = {"D060720_0201.csv", "D060720_0201.csv.orvane-tmp",
                                                 "M0607_0201.csv",   "Refetch_0201.txt",
                                                 "Y2006_0201.csv",   "tmp.csv"};

class BackupCopierBase {
 protected:
  BackupCopierBase() {
    fs::create_directories(data);
    fs::create_directories(dir.file("Save"));
    test::WriteFileBytes(settings, "[settings]\r\n");
    for (const std::string& name : kListed) WriteDataFile(name);
  }
  // A file of a size that takes several steps, with bytes of its own.
  void WriteDataFile(const std::string& name) {
    const size_t i = bytes.size();
    bytes[name] = name + std::string(2500 + 700 * i, static_cast<char>('a' + i));
    test::WriteFileBytes(data + "/" + name, bytes[name]);
  }
  BackupPlan Plan() const {
    BackupPlan plan;
    plan.destination = dir.file("Save");
    plan.dataFolder = data;
    plan.settingsFile = settings;
    plan.now = test::LocalDate(2006, 7, 20, 14, 30, 5);
    return plan;
  }
  // Runs the copy in small steps to its end; `meanwhile` runs before each
  // step with the number of files done so far. The steps' outcomes, with
  // the files done after each file's end.
  std::vector<std::string> CopyAll(BackupCopier& copier, const std::function<void(int done)>& meanwhile) {
    std::vector<std::string> steps;
    for (int i = 0; i < 10000; ++i) {
      meanwhile(copier.FilesDone());
      const BackupCopier::Step s = copier.Next(1000);
      if (s == BackupCopier::Step::kMore) continue;
      if (s == BackupCopier::Step::kFailed) return steps;
      steps.push_back(std::to_string(copier.FilesDone()));
      if (s == BackupCopier::Step::kFinished) return steps;
    }
    ADD_FAILURE() << "the copy does not end";
    return steps;
  }
  // "1", "2", ... "n".
  static std::vector<std::string> Counted(int n) {
    std::vector<std::string> steps;
    for (int i = 1; i <= n; ++i) steps.push_back(std::to_string(i));
    return steps;
  }
  // The names in a folder, sorted.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  test::TempDir dir;
  const std::string data = dir.file("Obs");
  const std::string elsewhere = dir.file("Elsewhere");
  const std::string settings = dir.file("orvane.ini");
  const std::string stamp = dir.file("Save/20060720_143005");
  std::map<std::string, std::string> bytes;  // what each data file holds
};

}  // namespace orvane::test
