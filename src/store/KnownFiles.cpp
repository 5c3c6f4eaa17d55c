#include "store/KnownFiles.h"

#include <set>

#include "platform/FileSystem.h"
#include "store/DataFileFormat.h"

namespace orvane {
namespace {

// Two files per station of eight full groups (the newest day and the one
// before; a month file and the month before).
constexpr size_t kCapacity = 256;

template <typename Record>
class KeptFiles {
 public:
  const KnownFile<Record>* Current(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) return nullptr;
    const KnownFile<Record>& known = it->second.file;
    const std::optional<platform::FileIdentity> now = platform::ReadFileIdentity(path);
    if (!now || *now != known.identity) {
      // The store's own writes update or drop the copy: this one was
      // changed (or removed) behind the program's back.
      changedElsewhere_.insert(path);
      files_.erase(it);
      return nullptr;
    }
    it->second.used = ++clock_;
    return &it->second.file;
  }
  const KnownFile<Record>& Keep(const std::string& path, KnownFile<Record> file) {
    if (files_.size() >= kCapacity && !files_.count(path)) {
      auto oldest = files_.begin();
      for (auto it = files_.begin(); it != files_.end(); ++it)
        if (it->second.used < oldest->second.used) oldest = it;
      files_.erase(oldest);
    }
    Entry& e = files_[path];
    e.file = std::move(file);
    e.used = ++clock_;
    return e.file;
  }
  void Forget(const std::string& path) { files_.erase(path); }
  // Whether `path` was found changed behind the program's back since this
  // was last asked. Nothing is looked at now.
  bool TakeChangedElsewhere(const std::string& path) { return changedElsewhere_.erase(path) > 0; }
  // The kept copy of `path` whatever the file on disk is now, or nullptr.
  KnownFile<Record>* Kept(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) return nullptr;
    it->second.used = ++clock_;
    return &it->second.file;
  }

 private:
  struct Entry {
    KnownFile<Record> file;
    uint64_t used = 0;
  };
  std::map<std::string, Entry> files_;
  std::set<std::string> changedElsewhere_;
  uint64_t clock_ = 0;
};

KeptFiles<DayRecord>& Days() {
  static KeptFiles<DayRecord> files;
  return files;
}
KeptFiles<HourRecord>& Months() {
  static KeptFiles<HourRecord> files;
  return files;
}

std::string Compose(const std::vector<DayRecord>& records) {
  std::string bytes = DayFileHeader();
  for (const DayRecord& r : records) bytes += FormatDayLine(r);
  return bytes;
}
std::string Compose(const std::vector<HourRecord>& records) {
  std::string bytes = MonthFileHeader();
  for (const HourRecord& r : records) bytes += FormatMonthLine(r);
  return bytes;
}
DataFileRead<DayRecord> Read(std::string_view bytes, const DayRecord*) { return ReadDayFileText(bytes); }
DataFileRead<HourRecord> Read(std::string_view bytes, const HourRecord*) { return ReadMonthFileText(bytes); }

template <typename Record>
const KnownFile<Record>& Load(KeptFiles<Record>& kept, const std::string& path) {
  if (const KnownFile<Record>* known = kept.Current(path)) return *known;
  KnownFile<Record> file;
  const std::optional<platform::FileIdentity> before = platform::ReadFileIdentity(path);
  const std::optional<std::string> bytes = before ? platform::ReadWholeFile(path) : std::nullopt;
  if (!bytes || bytes->empty()) {
    // Missing, unreadable or empty: nothing to keep, asked again next time.
    static const KnownFile<Record> missing;
    kept.Forget(path);
    return missing;
  }
  DataFileRead<Record> read = Read(*bytes, static_cast<const Record*>(nullptr));
  file.exists = true;
  file.records = std::move(read.records);
  file.unreadLines = read.unreadLines;
  file.canonical = read.unreadLines == 0 && Compose(file.records) == *bytes;
  // Every line the store writes ends in CR LF: a last line without its LF
  // (a power cut can keep the CR and lose the byte after it) is cut too,
  // although it reads whole.
  if (bytes->back() != '\n') {
    const size_t lineEnd = bytes->rfind('\n');
    const std::string_view whole =
        lineEnd == std::string::npos ? std::string_view{} : std::string_view(*bytes).substr(0, lineEnd + 1);
    file.lastRecordCut = Read(whole, static_cast<const Record*>(nullptr)).records.size() < file.records.size();
  }
  file.identity = *before;
  // Written while it was read: not kept, read again next time.
  if (platform::ReadFileIdentity(path) != before) {
    static KnownFile<Record> once;
    once = std::move(file);
    kept.Forget(path);
    return once;
  }
  return kept.Keep(path, std::move(file));
}

template <typename Record>
void NoteAppended(KeptFiles<Record>& kept, const std::string& path, const std::vector<Record>& records, size_t added,
                  bool canonical, const platform::FileIdentity& identity) {
  // The copy the store read just before: the appended records go to its end.
  KnownFile<Record>* file = kept.Kept(path);
  if (file && file->exists && file->unreadLines == 0 && !file->lastRecordCut &&
      file->records.size() + added == records.size()) {
    file->records.insert(file->records.end(), records.end() - static_cast<std::ptrdiff_t>(added), records.end());
    file->canonical = canonical;
    file->identity = identity;
    return;
  }
  KnownFile<Record> whole;
  whole.exists = true;
  whole.records = records;
  whole.canonical = canonical;
  whole.identity = identity;
  kept.Keep(path, std::move(whole));
}

}  // namespace

const KnownDayFile& LoadDayFile(const std::string& path) { return Load(Days(), path); }
bool MonthFileKnown(const std::string& path) { return Months().Current(path) != nullptr; }
bool TakeDayFileChangedElsewhere(const std::string& path) { return Days().TakeChangedElsewhere(path); }
const KnownMonthFile& LoadMonthFile(const std::string& path) { return Load(Months(), path); }

void NoteDayFileAppended(const std::string& path, const std::vector<DayRecord>& records, size_t added, bool canonical,
                         const platform::FileIdentity& identity) {
  NoteAppended(Days(), path, records, added, canonical, identity);
}

void NoteMonthFileAppended(const std::string& path, const std::vector<HourRecord>& records, size_t added,
                           bool canonical, const platform::FileIdentity& identity) {
  NoteAppended(Months(), path, records, added, canonical, identity);
}

void ForgetKnownFile(const std::string& path) {
  Days().Forget(path);
  Months().Forget(path);
}

}  // namespace orvane
