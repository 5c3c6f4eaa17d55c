#pragma once
// The flushes of the program's files counted, a disk whose flush of one
// file or folder fails, a file that cannot be removed, and the moments
// before each flush and name change, for the tests of when the store and
// the backup flush what they write and of what they do when it does not
// reach the disk. A test program that uses it links orvane_flush_fault,
// which puts its own fdatasync, fsync, unlink, rmdir, rename, renameat2,
// open and openat ahead of the system's; every call not made to fail goes
// through unchanged.
#include <functional>
#include <map>
#include <string>

namespace orvane::test {

// The fdatasync calls of the program so far (failed ones included).
int Flushes();

// While it lives, every fdatasync of a file whose name (the last part of
// its path at the moment of the flush) is `fileName` fails with `error`.
class ScopedFlushFailure {
 public:
  ScopedFlushFailure(std::string fileName, int error);
  ~ScopedFlushFailure();
  ScopedFlushFailure(const ScopedFlushFailure&) = delete;
  ScopedFlushFailure& operator=(const ScopedFlushFailure&) = delete;
  // The flushes that failed so far.
  int Failed() const;
};

// While it lives, what each flush leaves on the disk is kept: the bytes of
// every file flushed (fdatasync, or fsync) as they stood at its last
// flush, by the file's name. A whole-file replacement flushes its
// temporary file ("<name>.orvane-tmp") and renames it over the file at
// once: it is kept under the file's own name. A power cut keeps at least
// that of a file.
class ScopedFlushRecorder {
 public:
  ScopedFlushRecorder();
  ~ScopedFlushRecorder();
  ScopedFlushRecorder(const ScopedFlushRecorder&) = delete;
  ScopedFlushRecorder& operator=(const ScopedFlushRecorder&) = delete;
  const std::map<std::string, std::string>& Flushed() const;
};

// While it lives, `before` is called with the file's name ahead of every
// flush (fdatasync or fsync of a file) of the program: the moment to take
// what a power cut there would leave.
class ScopedFlushHook {
 public:
  explicit ScopedFlushHook(std::function<void(const std::string& name)> before);
  ~ScopedFlushHook();
  ScopedFlushHook(const ScopedFlushHook&) = delete;
  ScopedFlushHook& operator=(const ScopedFlushHook&) = delete;
};

// While it lives, unlink and rename (renameat2 too) of the file whose name
// (the last part of its path) is `fileName` fail with `error`, as for a
// file that this program may not remove or rename (a file the operator
// locked, a folder it may not write).
class ScopedRemoveFailure {
 public:
  ScopedRemoveFailure(std::string fileName, int error);
  ~ScopedRemoveFailure();
  ScopedRemoveFailure(const ScopedRemoveFailure&) = delete;
  ScopedRemoveFailure& operator=(const ScopedRemoveFailure&) = delete;
  // The calls that failed so far.
  int Failed() const;
};

// While it lives, a rename told not to replace what is at its new name
// (renameat2 with RENAME_NOREPLACE) fails with EINVAL, as on a file system
// that cannot refuse in the rename itself (a network share).
class ScopedNoReplaceUnsupported {
 public:
  ScopedNoReplaceUnsupported();
  ~ScopedNoReplaceUnsupported();
  ScopedNoReplaceUnsupported(const ScopedNoReplaceUnsupported&) = delete;
  ScopedNoReplaceUnsupported& operator=(const ScopedNoReplaceUnsupported&) = delete;
};

// While it lives, the first `times` flushes (fsync) of a folder whose name
// (the last part of its path) is `folderName` fail with `error`, as on a
// disk that cannot write that folder's entries; every one by default.
class ScopedFolderFlushFailure {
 public:
  ScopedFolderFlushFailure(std::string folderName, int error, int times = -1);
  ~ScopedFolderFlushFailure();
  ScopedFolderFlushFailure(const ScopedFolderFlushFailure&) = delete;
  ScopedFolderFlushFailure& operator=(const ScopedFolderFlushFailure&) = delete;
  // The flushes that failed so far.
  int Failed() const;
};

// While it lives, opening a folder (open or openat with O_DIRECTORY) whose
// name (the last part of its path) is `folderName` fails with `error`:
// every time, or only the `kth` such open (1: the first) after the scope
// began; as for a folder on a failing disk (EIO), a program out of
// descriptors (EMFILE), or a folder it may not read (EACCES).
class ScopedFolderOpenFailure {
 public:
  ScopedFolderOpenFailure(std::string folderName, int error, int kth = 0);
  ~ScopedFolderOpenFailure();
  ScopedFolderOpenFailure(const ScopedFolderOpenFailure&) = delete;
  ScopedFolderOpenFailure& operator=(const ScopedFolderOpenFailure&) = delete;
  // The opens that failed so far.
  int Failed() const;
};

// While it lives, `before` is called ahead of every call of the program
// that changes a folder's names or puts them on the disk: "unlink",
// "rmdir" and "rename" (rename and renameat2: its old path) with the path
// as given, and "sync" (fsync of a folder) with the folder's path. The
// moment to see what a power cut or a kill there would leave.
class ScopedNameHook {
 public:
  explicit ScopedNameHook(std::function<void(const std::string& call, const std::string& path)> before);
  ~ScopedNameHook();
  ScopedNameHook(const ScopedNameHook&) = delete;
  ScopedNameHook& operator=(const ScopedNameHook&) = delete;
};

}  // namespace orvane::test
