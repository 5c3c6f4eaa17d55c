#pragma once
// Small file-system helpers over POSIX.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

inline constexpr char kPathSeparator = '/';

std::optional<std::string> ReadWholeFile(const std::string& path);
// As ReadWholeFile, with why a file could not be read: `error` is the
// errno of the failed step (ENOENT: there is no such file; EISDIR: a
// folder of that name), 0 on success.
std::optional<std::string> ReadWholeFile(const std::string& path, int& error);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates every missing folder of the path; failures are ignored.
void MakeDirectories(const std::string& path);
bool RemoveFile(const std::string& path);
// Removes a file: 0, or the errno of the failed call.
int RemoveFileOrError(const std::string& path);
// Gives the file (or folder) `from` the name `to`, replacing a file of that
// name: 0, or the errno of the failed call.
int RenameFile(const std::string& from, const std::string& to);
// Gives the file or folder `from` the name `to` only when nothing is at
// `to` (a plain rename puts a folder in the place of an empty one): 0, or
// the errno of the failed call (EEXIST when something is there). On a file
// system that cannot refuse in the rename itself (a network share), what
// is at `to` just before is refused.
int RenameNoReplace(const std::string& from, const std::string& to);
// Puts a folder's entries (files made, renamed or removed in it) on the
// disk. False, with errno set, when that fails; a file system that has no
// such flush counts as done.
bool SyncFolder(const std::string& folder);
// As SyncFolder, but a folder this program may not open for reading (one
// it may write into but not read, such as a drop folder: EACCES, EPERM)
// counts as done: nothing this program does can flush it, and refusing
// would refuse the folder. Any other failure to open it is a failed flush.
bool SyncFolderEntries(const std::string& folder);
// The folder part of a path: "." for a bare name, "/" for a name at the root.
std::string FolderOf(const std::string& path);
// Why a file could not be written, in the operator's words.
struct WriteFailure {
  std::string cause;   // platform/SystemErrors.h: "ディスクの空き容量不足", or the system's text
  std::string folder;  // the folder that may not be written, when that is why
  // "(cause)", and for a folder that may not be written a line saying that
  // it must be.
  std::string Text() const;
};
// Writes `bytes` as the file at `path`. A file (or a new one) is replaced
// whole: the bytes go to a file beside it, which takes its place only once
// every byte is on disk, so a failure leaves the old file as it was (its
// permissions go over to the new one) and nothing beside it; a link is
// followed. So the file's folder must be writable, even for a file that
// is. A device or a pipe takes them where it is. False, with why in
// `failure`, when the file cannot be made or not every byte reaches it (a
// full disk, a file-size limit, a folder that may not be written).
bool WriteWholeFile(const std::string& path, std::string_view bytes, WriteFailure& failure);
// What tells one version of a file from the next: its last-write time to
// the nanosecond and its size.
struct FileStamp {
  int64_t modifiedNs = 0;  // since 1970 UTC
  int64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file that this program may read, or nullopt.
std::optional<FileStamp> ReadFileStamp(const std::string& path);
// Names (not paths) of the regular files in a folder.
std::vector<std::string> ListFiles(const std::string& folder);

// The program folder (settings file, Data/ and Log/ live there by default):
// $ORVANE_HOME when set, else the executable's folder. No trailing separator.
std::string ProgramFolder();

}  // namespace orvane::platform
