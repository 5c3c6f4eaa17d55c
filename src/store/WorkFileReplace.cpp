#include "store/WorkFileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/BrokenOriginal.h"
#include "store/FileBusyProbe.h"

namespace orvane {
namespace {
// The work file is transient (it is deleted once the data file is replaced),
// so it is written plainly; the data file itself goes through the atomic
// replace.
// Returns 0, or the errno of the failed step.
int WriteWorkFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  const char* p = bytes.data();
  size_t left = bytes.size();
  int error = 0;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}
}  // namespace

ReplaceResult ReplaceThroughWorkFile(const WorkFileReplace& files, const std::string& bytes) {
  ReplaceResult result;
  if (const int error = WriteWorkFile(files.workFile, bytes); error != 0) {
    // A half-written work file must not be mistaken for content later.
    platform::RemoveFile(files.workFile);
    result.error = error;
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
  const bool replaced = platform::ReplaceFileAtomic(files.target, bytes, &result.error);
  platform::RemoveFile(files.workFile);
  result.outcome = replaced ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
  return result;
}

}  // namespace orvane
