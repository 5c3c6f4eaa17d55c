#pragma once
// A backup: below a destination folder D a new folder named by the local
// time "yyyymmdd_hhmmss" gets a copy of the settings file and a sub-folder,
// named after the data folder's last name part, with a copy of every file
// of the data folder (no sub-folders, no hidden files). The copy goes in
// steps of a bounded number of bytes, so the window that drives it stays
// alive and the collection goes on meanwhile. The backup holds what the
// data folder holds when the copy starts, or fails: the folder is listed
// then, and listed again once the listed files are copied, so that files
// the collector writes meanwhile are copied too. The collector removes
// files of its own as it goes (a station's ask-again mark once no read
// needs it, its work and temporary files): such a listed file that is gone
// when its turn comes is left out and named (Skipped()). Any other listed
// file gone, a file that cannot be read, a copy that cannot be written, or
// the data folder moved, removed or replaced by another folder at its path
// (the collector makes a missing data folder again before it writes) fails
// the backup.
//
// The copy goes into a working folder named by the stamp and
// ".incomplete", which takes the stamp's name only once every copy and
// its folders are on the disk. So a folder named by a stamp is always a
// complete backup, whatever ends the program; a copy cut short by a kill
// or a power cut leaves its working folder, which no one takes for a
// backup.
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// "20060720_143005" of a local date-time.
std::string BackupStamp(double localDate);
// The folder a backup stamped `stamp` is copied into until it is complete:
// "20060720_143005.incomplete".
std::string BackupWorkName(const std::string& stamp);
// The last name part of a folder path, with or without a trailing
// separator ("/data/Obs/" and "/data/Obs" give "Obs"); "" for the root.
std::string FolderLastName(const std::string& folder);
// The caption of the progress after file `index` (0-based) of `count`: the
// share of files copied before it, rounded half to even, and "%".
std::string BackupPercentText(int index, int count);
// The box after a backup that left out `skipped` (not empty): the first
// ten names, one a line, and how many more.
std::string BackupSkippedText(const std::vector<std::string>& skipped);

struct BackupPlan {
  std::string destination;   // D
  std::string dataFolder;    // the folder whose files are copied
  std::string settingsFile;  // the settings file the program saves
  double now = 0;            // local date-time: the stamp
};

// Names of the files a backup of `dataFolder` copies, in name order.
std::vector<std::string> BackupFileNames(const std::string& dataFolder);

// Why a destination is refused; nullopt when it may be used, its missing
// folders made. One that is, or would be made, inside the data folder (a
// link resolved, ".." taken where it leads; the folder it names, those it
// would make and every folder above them compared with the data folder on
// the disk, so that a second path of the data folder, such as a bind
// mount, is seen through) is refused before any folder is made. Messages
// are shown by the window.
enum class BackupRefusal { kEmpty, kCannotCreate, kInsideDataFolder };
std::optional<BackupRefusal> CheckBackupDestination(const std::string& destination, const std::string& dataFolder);

// A backup that fails, or is given up before it is finished (the copier
// goes first), removes every file and folder it made, and only those, so
// that nothing is left that looks like a backup; when some of it cannot be
// removed, Error() says so after the failure. It is removed only under its
// working name: one that fails after it took the stamp's name (its flush
// failed) takes the working name back first, and stays whole, said so in
// Error(), where that cannot be done safely.
class BackupCopier {
 public:
  enum class Step { kMore, kFileDone, kFinished, kFailed };

  explicit BackupCopier(BackupPlan plan);
  ~BackupCopier();
  BackupCopier(const BackupCopier&) = delete;
  BackupCopier& operator=(const BackupCopier&) = delete;

  // Opens and lists the data folder, creates the working folder and its
  // L (refused when D/stamp, or that working folder, already exists), and
  // copies the settings file into it. False with Error() set.
  bool Begin();
  // Copies at most `budget` bytes of the current data file: kFileDone when
  // that file is whole or left out (FilesDone() counts it either way),
  // kFinished when every file is, a new listing of the data folder finds
  // no name not taken yet, and the working folder has become D/stamp
  // (refused when something is there by then); kFailed with Error() set.
  Step Next(size_t budget);

  // D/stamp: the backup once it is complete. The texts of a failure name
  // the copies by their place in it.
  const std::string& Folder() const { return folder_; }
  // The files listed so far: grows when a new listing finds new names.
  int FileCount() const { return static_cast<int>(files_.size()); }
  int FilesDone() const { return done_; }
  const std::string& Error() const { return error_; }
  // The collector's working files that were gone when their turn came, in
  // the order they were taken.
  const std::vector<std::string>& Skipped() const { return skipped_; }

 private:
  // Copies `from` whole to `to`, a path below the backup's folder.
  bool CopyWhole(const std::string& from, const std::string& to);
  // Whether the data folder's path still names the folder the copy started
  // from; fails the backup when it does not.
  bool CheckDataFolder();
  // Lists the data folder and takes the names not taken yet; false, having
  // failed the backup, when its path no longer names that folder.
  bool ListDataFolder();
  // Opens the current data file and creates its copy; kGone, with nothing
  // made, when it is a working file of the collector's that is no longer
  // there.
  enum class Opened { kYes, kGone, kFailed };
  Opened OpenCurrent();
  // The current data file is done with: the next one, or kFinished.
  Step NextFile();
  // With every listed file done: kFileDone when a new listing brings more.
  Step MoreOrFinished();
  // Puts the copies' folders on the disk, gives the working folder the
  // stamp's name, and puts that name on the disk.
  bool Seal();
  // A path below the backup's folder ("" for the folder itself): where it
  // is now, and where it is named in the texts.
  std::string Made(const std::string& below) const;
  std::string Named(const std::string& below) const;
  // A new folder, or a new file opened for writing, below the backup's
  // folder; noted as made.
  bool CreateFolder(const std::string& below);
  bool CreateFile(const std::string& below);
  void CloseCurrent();
  // Fails the backup with `what` and removes what it made. A complete
  // backup already under the stamp's name first gets its working name back
  // (Unseal), and is removed only there.
  bool Fail(const std::string& what);
  // False, with Error() saying where the complete backup stays, when the
  // working name cannot be given back or put on the disk.
  bool Unseal();
  // Whether the backup's folder bears the stamp's name by now.
  bool Stamped() const { return !folder_.empty() && root_ == folder_; }
  // Removes what this backup made, the newest first; false when some of
  // it is still there.
  bool RemoveMade();

  struct Entry {
    std::string below;  // the path below the backup's folder
    bool folder = false;
  };

  BackupPlan plan_;
  // The data folder as the copy started: open, and what tells it from
  // another folder put at its path later.
  int data_ = -1;
  dev_t dataDevice_ = 0;
  ino_t dataInode_ = 0;
  std::vector<std::string> files_;  // in the order they are copied
  std::set<std::string> taken_;     // the names in files_
  int listings_ = 0;
  std::string folder_;    // D/stamp
  std::string work_;      // D/stamp.incomplete
  std::string root_;      // where the backup's folder is now: work_, then folder_
  std::string dataCopy_;  // L
  int done_ = 0;
  int in_ = -1;
  int out_ = -1;
  std::string error_;
  std::vector<std::string> skipped_;
  std::vector<Entry> made_;
  bool finished_ = false;
};

}  // namespace orvane
