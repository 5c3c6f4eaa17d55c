#pragma once
// A station on the real store whose program is ended and started again
// over what a crash or a power cut left: the records a station holds,
// fetched, the files compared with those of a collection that nothing
// disturbed.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "app/LocalTime.h"
#include "link/LittleEndian.h"
#include "link/ReportFileDayFiles.h"
#include "platform/FileSystem.h"
#include "store/DataFiles.h"

namespace orvane::seqtest {

using Files = std::map<std::string, std::string>;

inline int64_t At(int month, int day, int h, int mi) { return test::JstToUtc(2026, month, day, h, mi); }

// The record a station holds for the time `t`: its values follow from the
// time alone, so that a record fetched twice is the same record.
inline RawValues RecordAt(int32_t t) {
  const int step = t / 600;
  RawValues v;
  v.time = t;
  v.temp = static_cast<int16_t>(50 + step % 97);
  v.humi = static_cast<int16_t>(400 + step % 300);
  v.atmo = static_cast<int16_t>(10000 + step % 50);
  v.sun = static_cast<int16_t>(step % 11);
  v.rain = static_cast<uint16_t>(step % 7 == 0 ? 10 : 0);
  v.wdir = static_cast<int16_t>(step * 70 % 3600);
  v.wind = static_cast<int16_t>(step % 40);
  v.gust = static_cast<int16_t>(40 + step % 40);
  v.gustTime = static_cast<int16_t>(step % 600);
  return v;
}

// The records a station holds of what `request` asks for, at the interval
// it asks for them: every one but those of the slots it `lacks`.
inline std::vector<RawValues> RecordsHeld(const clsCore_Packet& request, const std::function<bool(int64_t)>& lacks) {
  const ByteArray asked = request.DBlock();
  const int64_t step = IntervalSecondsOfCode(asked.size() > 6 ? asked[6] : 1);
  std::vector<RawValues> records;
  for (int k = 0; k < Int16At(asked, 4); ++k) {
    const int32_t t = static_cast<int32_t>(Int32At(asked, 0) + k * step);
    if (!lacks || !lacks(t)) records.push_back(RecordAt(t));
  }
  return records;
}

inline ByteArray EveryRecordAsked(const clsCore_Packet& request) { return ReadDataBlock(RecordsHeld(request, {})); }

// How many times `part` occurs in `text` (a log).
inline int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

inline bool IsDataFile(const std::string& name) {
  return name.size() > 4 && (name[0] == 'D' || name[0] == 'M' || name[0] == 'Y') &&
         name.compare(name.size() - 4, 4, ".csv") == 0;
}

// The data files and the stations' "ask again" marks.
inline bool IsStoreFile(const std::string& name) {
  return IsDataFile(name) || (name.rfind("Refetch_", 0) == 0 && name.size() == 16);
}

// The line stamped `local` of the data file `file` in `files`, with its
// line end; empty when the file lacks it.
inline std::string LineAt(const Files& files, const std::string& file, double local) {
  if (!files.count(file)) return {};
  const DateTimeParts p = DateToParts(local);
  const std::string& bytes = files.at(file);
  const size_t at = bytes.find("\"" + PartsToDateText(p) + "\",\"" + PartsToTimeText(p) + "\",");
  const size_t end = at == std::string::npos ? at : bytes.find("\r\n", at);
  return end == std::string::npos ? std::string() : bytes.substr(at, end + 2 - at);
}

// The line of station 1's record stamped `t` in `files` (its day file).
inline std::string RecordLine(const Files& files, int64_t t) {
  const double local = UnixTimeToDate(static_cast<int32_t>(t));
  return LineAt(files, DayFileNameOf(local, 1, 1), local);
}

// The line of station 1's hour that ends at `t` in `files` (its month
// file).
inline std::string MonthLine(const Files& files, int64_t t) {
  const double local = UnixTimeToDate(static_cast<int32_t>(t));
  return LineAt(files, MonthFileNameOf(local, 1, 1), local);
}

// Station 1 of group 1 on the real store. The first read (at 18:05 of
// `firstDay` of `month`, nothing stored yet) fetches the six hours before
// and commits them.
class SequenceRestart : public SequenceTest {
 public:
  explicit SequenceRestart(int firstDay = 29, int month = 11) : firstRead_(At(month, firstDay, 18, 5)) {}
  void SetUp() override {
    ConfigureStations(1);
    Setting.DataFolder = dir_.path() + "/Data";
    NewProgram();
    Fetch(firstRead_);
  }

  // The store and the sequence made anew, as in a program started again.
  void NewProgram() {
    seq_.reset();
    store_ = std::make_unique<ReportFileDayFiles>();
    seq_ = std::make_unique<clsCore_Sequence>(owner_, SequenceServices{store_.get()});
  }
  // The start: the derived files made whole before anything is stored.
  void Start() {
    NewProgram();
    seq_->RepairDerivedFiles();
  }
  // A read at `now` with up to `answers` of its requests answered (all by
  // default); the start of its first request.
  int64_t Fetch(int64_t now, int answers = 1000) {
    clock_->SetUtcSeconds(now);
    seq_->ReadData();
    const int64_t first = seq_->IsExistQueue() ? Int32At(LastRequest().DBlock(), 0) : 0;
    AnswerUpTo(answers);
    return first;
  }
  // Answers the requests of the read in hand, up to `answers` of them, as
  // the station answers: the records it holds, or that it holds none.
  void AnswerUpTo(int answers = 1000) {
    for (int n = 0; n < answers && seq_->IsExistQueue(); ++n) AnswerAsTheStation();
  }
  void AnswerAsTheStation() {
    const std::vector<RawValues> held = RecordsHeld(LastRequest(), lacks_);
    if (held.empty()) {
      Answer(0xF0);
    } else {
      Answer(0, ReadDataBlock(held));
    }
  }
  // The first slot asked for in the requests sent since `sent` requests.
  int64_t FirstAskedSince(size_t sent) const {
    int64_t first = INT64_MAX;
    const std::vector<clsCore_Packet> requests = owner_.Requests();
    for (size_t i = sent; i < requests.size(); ++i)
      if (requests[i].DBlock().size() >= 4) first = std::min<int64_t>(first, Int32At(requests[i].DBlock(), 0));
    return first;
  }
  // The requests of the read in hand go unanswered until each is given up.
  void AnswerNoMore() {
    while (seq_->IsExistQueue()) seq_->Retry(true);
  }

  std::string Folder() const { return Setting.DataFolder + "/"; }
  // The day, month and year files by name.
  Files DataFiles() const {
    Files files;
    for (const std::string& name : platform::ListFiles(Setting.DataFolder))
      if (IsDataFile(name)) files[name] = test::ReadFileBytes(Folder() + name);
    return files;
  }
  // The data files and the marks.
  Files StoreFiles() const {
    Files files;
    for (const std::string& name : platform::ListFiles(Setting.DataFolder))
      if (IsStoreFile(name)) files[name] = test::ReadFileBytes(Folder() + name);
    return files;
  }
  // The program ends without a word and leaves `files` in the data
  // folder (each a new file, as the store sees it), then starts again.
  void RestartOver(const Files& files) {
    NewProgram();  // what the old objects still put off is done, then undone below
    for (const std::string& name : platform::ListFiles(Setting.DataFolder)) std::filesystem::remove(Folder() + name);
    for (const auto& [name, bytes] : files) {
      test::WriteFileBytes(Folder() + name + ".new", bytes);
      std::filesystem::rename(Folder() + name + ".new", Folder() + name);
    }
    Start();
  }
  // The files of the same collection undisturbed: the first read, then one
  // at `now` answered whole.
  Files Undisturbed(int64_t now) {
    const std::string folder = Setting.DataFolder;
    Setting.DataFolder = dir_.path() + "/Undisturbed";
    NewProgram();
    Fetch(firstRead_);
    Fetch(now);
    Files files = DataFiles();
    NewProgram();
    Setting.DataFolder = folder;
    return files;
  }

  const int64_t firstRead_;
  std::unique_ptr<ReportFileDayFiles> store_;
  // The slots whose records the station does not hold (none when empty).
  std::function<bool(int64_t)> lacks_;
};

}  // namespace orvane::seqtest
