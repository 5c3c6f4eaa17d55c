#include "store/WorkFileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/BrokenOriginal.h"
#include "store/FileBusyProbe.h"

namespace orvane {
namespace {
// The work file is transient (it is deleted once the data file is replaced),
// so it is written plainly; the data file itself goes through the atomic
// replace.
bool WriteWorkFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return (::close(fd) == 0) && ok;
}
}  // namespace

ReplaceResult ReplaceThroughWorkFile(const WorkFileReplace& files, const std::string& bytes) {
  ReplaceResult result;
  if (!WriteWorkFile(files.workFile, bytes)) {
    // A half-written work file must not be mistaken for content later.
    platform::RemoveFile(files.workFile);
    return result;
  }
  const bool exists = platform::FileExists(files.target);
  if (exists && IsDataFileBusy(files.target)) {
    if (!files.keepWorkFileWhenBusy) platform::RemoveFile(files.workFile);
    result.outcome = ReplaceOutcome::Busy;
    return result;
  }
  if (exists && files.keepOriginal) {
    const auto side = KeepOriginalAside(files.target);
    if (!side) {
      platform::RemoveFile(files.workFile);
      return result;
    }
    result.keptOriginalAs = *side;
  }
  const bool replaced = platform::ReplaceFileAtomic(files.target, bytes);
  platform::RemoveFile(files.workFile);
  result.outcome = replaced ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
  return result;
}

}  // namespace orvane
