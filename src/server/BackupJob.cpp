#include "server/BackupJob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "platform/FileSystem.h"
#include "platform/SystemErrors.h"
#include "store/DataFolder.h"

namespace orvane {

namespace {

constexpr char kSep = platform::kPathSeparator;
constexpr const char* kCannotCreate = "を作成できません。";
constexpr const char* kCannotRead = "を読み込めません。";
constexpr const char* kCannotWrite = "に書き込めません。";
constexpr const char* kDataFolderGone = "がコピーの途中で移動または削除されました。";
constexpr const char* kAlreadyThere = " は既にあります。";
// Files written while the copy runs are copied too, in as many passes as
// it takes; the bound ends a copy of a folder that never stops gaining
// files.
constexpr int kMaxListings = 100;

std::string Join(const std::string& folder, const std::string& name) { return AddBackslash(folder) + name; }

// Writes all `n` bytes; 0, or the errno of the write that failed (a write
// that takes nothing is a full disk).
int WriteAll(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, bytes, n);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    if (w == 0) return ENOSPC;
    bytes += w;
    n -= static_cast<size_t>(w);
  }
  return 0;
}

// "<path> に書き込めません。(ディスクの空き容量不足)": what failed, and why
// in the operator's words.
std::string Failure(const std::string& path, const char* what, int error) {
  return path + " " + what + "(" + platform::ErrorCause(error) + ")";
}

std::string ParentOf(const std::string& folder) {
  const size_t p = folder.rfind(kSep);
  return p == 0 || p == std::string::npos ? std::string(1, kSep) : folder.substr(0, p);
}

// Where making every missing folder of `path` leads, as paths without
// links: a folder that is there is taken where its links lead, a missing
// one is made where the path says, and ".." goes to the parent of the
// folder reached so far, as it does once that folder is made.
struct Way {
  std::vector<std::string> made;  // the folders that would be made, in order
  std::string end;                // the folder the path names
};

Way WayTo(const std::string& path) {
  std::string at(1, kSep);
  if (path.empty() || path[0] != kSep) {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) at = cwd;
  }
  Way way;
  size_t p = 0;
  while (p <= path.size()) {
    size_t e = path.find(kSep, p);
    if (e == std::string::npos) e = path.size();
    const std::string part = path.substr(p, e - p);
    p = e + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = ParentOf(at);
      continue;
    }
    at = at.size() == 1 ? at + part : at + kSep + part;
    char resolved[PATH_MAX];
    if (::realpath(at.c_str(), resolved))
      at = resolved;
    else
      way.made.push_back(at);
  }
  way.end = at;
  return way;
}

bool IsInside(const std::string& folder, const std::string& data) {
  return folder == data || folder.rfind(AddBackslash(data), 0) == 0;
}

// Whether the data folder is `folder` or one of the folders above it that
// are there, told by the disk rather than by the path: a folder mounted at
// a second path, or a share that takes a name in any case, reaches it
// under a path that no link resolves to it.
bool IsInsideOnDisk(std::string folder, const struct stat& data) {
  for (;;) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && st.st_dev == data.st_dev && st.st_ino == data.st_ino) return true;
    if (folder.size() <= 1) return false;
    folder = ParentOf(folder);
  }
}

}  // namespace

std::string BackupStamp(double localDate) {
  const CivilDateTime t = SplitLocalDate(localDate);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
  return text;
}

std::string BackupWorkName(const std::string& stamp) { return stamp + ".incomplete"; }

std::string FolderLastName(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() == kSep) f.pop_back();
  const size_t p = f.rfind(kSep);
  return p == std::string::npos ? f : f.substr(p + 1);
}

std::string BackupPercentText(int index, int count) {
  if (count <= 0) return "0%";
  return std::to_string(static_cast<int>(std::nearbyint(100.0 * index / count))) + "%";
}

std::string BackupSkippedText(const std::vector<std::string>& skipped) {
  constexpr size_t kShown = 10;
  std::string text = "バックアップしました。次のファイルはコピーの前に削除されていたため、含まれていません。";
  for (size_t i = 0; i < skipped.size() && i < kShown; ++i) text += "\r\n" + skipped[i];
  if (skipped.size() > kShown) text += "\r\nほか " + std::to_string(skipped.size() - kShown) + " 件";
  return text;
}

std::vector<std::string> BackupFileNames(const std::string& dataFolder) {
  std::vector<std::string> names;
  for (const std::string& n : platform::ListFiles(dataFolder))
    if (!n.empty() && n[0] != '.') names.push_back(n);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<BackupRefusal> CheckBackupDestination(const std::string& destination, const std::string& dataFolder) {
  if (destination.empty()) return BackupRefusal::kEmpty;
  // A destination in the data folder would copy the backup into itself, and
  // the folders made on the way to it would be strangers there: refused
  // before any is made, wherever a link or ".." leads.
  const std::string data = WayTo(dataFolder).end;
  const Way way = WayTo(destination);
  if (IsInside(way.end, data)) return BackupRefusal::kInsideDataFolder;
  for (const std::string& folder : way.made)
    if (IsInside(folder, data)) return BackupRefusal::kInsideDataFolder;
  // Where the backup goes and where its folders would be made, each with
  // every folder above it; a path that only passes through the data folder
  // on its way out of it is no matter.
  struct stat onDisk {};
  if (::stat(dataFolder.c_str(), &onDisk) == 0) {
    if (IsInsideOnDisk(way.end, onDisk)) return BackupRefusal::kInsideDataFolder;
    for (const std::string& folder : way.made)
      if (IsInsideOnDisk(folder, onDisk)) return BackupRefusal::kInsideDataFolder;
  }
  platform::MakeDirectories(destination);
  if (!platform::DirectoryExists(destination)) return BackupRefusal::kCannotCreate;
  return std::nullopt;
}

BackupCopier::BackupCopier(BackupPlan plan) : plan_(std::move(plan)) {}

BackupCopier::~BackupCopier() {
  CloseCurrent();
  if (data_ >= 0) ::close(data_);
  if (!finished_) RemoveMade();
}

bool BackupCopier::Fail(const std::string& what) {
  error_ = what;
  CloseCurrent();
  // A complete backup under its stamp is never taken apart there: a cut in
  // the middle would leave part of one under a name that says it is whole.
  if (Stamped() && !Unseal()) return false;
  if (!RemoveMade()) error_ += "\r\n" + root_ + " を削除できません。このフォルダは完全なバックアップではありません。";
  return false;
}

bool BackupCopier::Unseal() {
  // What stays is whole: said so, and never removed later.
  const auto keep = [this](const std::string& where, int error) {
    made_.clear();
    error_ += "\r\n" + where + " を削除できません。(" + platform::ErrorCause(error) +
              ")このフォルダにはすべてのファイルがコピーされています。";
    return false;
  };
  if (const int error = platform::RenameNoReplace(folder_, work_)) return keep(folder_, error);
  root_ = work_;
  // Until the working name is on the disk, a removal in the folder could
  // reach the disk before it, under the stamp. Only a failed flush of D
  // brings a backup here, never a drop folder (whose flush counts as
  // done): whatever keeps this one from being made, nothing is removed.
  if (!platform::SyncFolder(plan_.destination)) return keep(work_, errno);
  return true;
}

bool BackupCopier::RemoveMade() {
  bool removed = true;
  for (auto m = made_.rbegin(); m != made_.rend(); ++m) {
    const std::string path = Made(m->below);
    const int r = m->folder ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    if (r != 0 && errno != ENOENT) removed = false;
  }
  made_.clear();
  return removed;
}

std::string BackupCopier::Made(const std::string& below) const { return below.empty() ? root_ : Join(root_, below); }

std::string BackupCopier::Named(const std::string& below) const {
  return below.empty() ? folder_ : Join(folder_, below);
}

bool BackupCopier::CreateFolder(const std::string& below) {
  if (::mkdir(Made(below).c_str(), 0777) != 0) return false;
  made_.push_back({below, true});
  return true;
}

bool BackupCopier::CreateFile(const std::string& below) {
  out_ = ::open(Made(below).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out_ < 0) return false;
  made_.push_back({below, false});
  return true;
}

bool BackupCopier::Begin() {
  // The folder as it is now is the one copied: its files are opened through
  // it, so that a folder put at its path later is told from it.
  data_ = ::open(plan_.dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (data_ < 0 || ::fstat(data_, &st) != 0) return Fail(Failure(plan_.dataFolder, kCannotRead, errno));
  dataDevice_ = st.st_dev;
  dataInode_ = st.st_ino;
  if (!ListDataFolder()) return false;
  const std::string stamp = BackupStamp(plan_.now);
  folder_ = Join(plan_.destination, stamp);
  work_ = root_ = Join(plan_.destination, BackupWorkName(stamp));
  // Refused now rather than after the whole copy.
  struct stat there {};
  if (::lstat(folder_.c_str(), &there) == 0) return Fail(folder_ + kAlreadyThere);
  if (!CreateFolder("")) return Fail(errno == EEXIST ? work_ + kAlreadyThere : Failure(folder_, kCannotCreate, errno));
  // A data folder at the root has no name of its own.
  const std::string last = FolderLastName(plan_.dataFolder);
  dataCopy_ = last.empty() ? "Data" : last;
  if (!CreateFolder(dataCopy_)) return Fail(Failure(Named(dataCopy_), kCannotCreate, errno));
  const size_t slash = plan_.settingsFile.rfind(kSep);
  const std::string name = slash == std::string::npos ? plan_.settingsFile : plan_.settingsFile.substr(slash + 1);
  return CopyWhole(plan_.settingsFile, name);
}

bool BackupCopier::CopyWhole(const std::string& from, const std::string& to) {
  in_ = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in_ < 0) return Fail(Failure(from, kCannotRead, errno));
  if (!CreateFile(to)) return Fail(Failure(Named(to), kCannotCreate, errno));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(in_, buf, sizeof buf);
    if (n < 0) return Fail(Failure(from, kCannotRead, errno));
    if (n == 0) break;
    if (const int error = WriteAll(out_, buf, static_cast<size_t>(n)))
      return Fail(Failure(Named(to), kCannotWrite, error));
  }
  if (::fsync(out_) != 0) return Fail(Failure(Named(to), kCannotWrite, errno));
  CloseCurrent();
  return true;
}

bool BackupCopier::Seal() {
  // The copies are on the disk; their names must be too before the folder
  // takes a name that says it is complete.
  for (const std::string& below : {dataCopy_, std::string()})
    if (!platform::SyncFolder(Made(below))) return Fail(Failure(Named(below), kCannotWrite, errno));
  // Never in the place of a folder put there meanwhile, not even an empty
  // one.
  if (const int error = platform::RenameNoReplace(work_, folder_))
    return Fail(error == EEXIST || error == ENOTEMPTY ? folder_ + kAlreadyThere
                                                      : Failure(folder_, kCannotCreate, error));
  root_ = folder_;
  // A destination this program may write into but not read (a drop
  // folder) cannot be flushed by it, and is no reason to fail.
  if (!platform::SyncFolderEntries(plan_.destination)) return Fail(Failure(plan_.destination, kCannotWrite, errno));
  return true;
}

bool BackupCopier::CheckDataFolder() {
  struct stat st {};
  if (::stat(plan_.dataFolder.c_str(), &st) == 0 && st.st_dev == dataDevice_ && st.st_ino == dataInode_) return true;
  // Renamed, removed (a drive taken out), or replaced by an empty folder the
  // collector made again: what the path shows now is not what the copy
  // holds so far.
  return Fail(plan_.dataFolder + " " + kDataFolderGone);
}

bool BackupCopier::ListDataFolder() {
  ++listings_;
  const std::vector<std::string> names = BackupFileNames(plan_.dataFolder);
  // Listed by its path: the names are those of the folder copied only if
  // the path still names it.
  if (!CheckDataFolder()) return false;
  for (const std::string& name : names)
    if (taken_.insert(name).second) files_.push_back(name);
  return true;
}

BackupCopier::Opened BackupCopier::OpenCurrent() {
  if (!CheckDataFolder()) return Opened::kFailed;
  const std::string& name = files_[static_cast<size_t>(done_)];
  in_ = ::openat(data_, name.c_str(), O_RDONLY | O_CLOEXEC);
  const int error = in_ < 0 ? errno : 0;
  // Removed since the list was taken: the collector's own marks, work and
  // temporary files come and go while it copies, and are no part of the
  // backup. Any other file gone is data the backup would silently lack.
  if (error == ENOENT && IsCollectorWorkingFileName(name)) return Opened::kGone;
  if (in_ < 0) {
    Fail(Failure(Join(plan_.dataFolder, name), kCannotRead, error));
    return Opened::kFailed;
  }
  if (!CreateFile(Join(dataCopy_, name))) {
    Fail(Failure(Named(Join(dataCopy_, name)), kCannotCreate, errno));
    return Opened::kFailed;
  }
  return Opened::kYes;
}

BackupCopier::Step BackupCopier::NextFile() {
  CloseCurrent();
  ++done_;
  return MoreOrFinished();
}

BackupCopier::Step BackupCopier::MoreOrFinished() {
  if (done_ >= FileCount() && listings_ < kMaxListings && !ListDataFolder()) return Step::kFailed;
  if (done_ < FileCount()) return Step::kFileDone;
  // The last files were read from the folder the copy started from: it
  // must still be the one at the path for the copy to be that folder's.
  if (!CheckDataFolder() || !Seal()) return Step::kFailed;
  finished_ = true;
  return Step::kFinished;
}

void BackupCopier::CloseCurrent() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  in_ = out_ = -1;
}

BackupCopier::Step BackupCopier::Next(size_t budget) {
  if (!error_.empty()) return Step::kFailed;
  if (finished_) return Step::kFinished;
  // A data folder empty when the copy started.
  if (in_ < 0 && done_ >= FileCount()) {
    const Step s = MoreOrFinished();
    if (s != Step::kFileDone) return s;
  }
  const std::string name = files_[static_cast<size_t>(done_)];
  if (in_ < 0) {
    const Opened opened = OpenCurrent();
    if (opened == Opened::kFailed) return Step::kFailed;
    if (opened == Opened::kGone) {
      skipped_.push_back(name);
      return NextFile();
    }
  }
  char buf[65536];
  size_t left = std::max<size_t>(budget, 1);
  while (left > 0) {
    const ssize_t n = ::read(in_, buf, std::min(left, sizeof buf));
    if (n < 0) {
      Fail(Failure(Join(plan_.dataFolder, name), kCannotRead, errno));
      return Step::kFailed;
    }
    if (n == 0) {
      if (::fsync(out_) != 0) {
        Fail(Failure(Named(Join(dataCopy_, name)), kCannotWrite, errno));
        return Step::kFailed;
      }
      return NextFile();
    }
    if (const int error = WriteAll(out_, buf, static_cast<size_t>(n))) {
      Fail(Failure(Named(Join(dataCopy_, name)), kCannotWrite, error));
      return Step::kFailed;
    }
    left -= static_cast<size_t>(n);
  }
  return Step::kMore;
}

}  // namespace orvane
