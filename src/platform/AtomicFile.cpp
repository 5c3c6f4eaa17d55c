/*
 * Replaces a file's whole content through a sibling temporary file that is written, flushed,
 * renamed over the target and followed by a folder flush; CopyFileAtomic sends a source read whole
 * through the same path.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/FileSystem.h"

namespace orvane::platform {
namespace {
// Retries a write a signal interrupted and continues after partial writes; any other failure
// returns false with errno still set.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

bool Fail(int* error, int code) {
  if (error) *error = code;
  return false;
}
}  // namespace

std::string ReplaceTempName(const std::string& path) { return path + ".orvane-tmp"; }

bool ReplaceFileAtomic(const std::string& path, std::string_view bytes, int* error) {
  if (error) *error = 0;
  const std::string tmp = ReplaceTempName(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, errno);
  // The data is flushed before the rename, so the target name never points at content a power cut
  // could lose.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int code = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return Fail(error, code);
  }
  // Until this rename the target is untouched, and each earlier failure removes only the temporary
  // file.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    code = errno;
    ::unlink(tmp.c_str());
    return Fail(error, code);
  }
  // The rename is only durable once the folder's entry is on disk too.
  if (!SyncFolder(FolderOf(path))) return Fail(error, errno);
  return true;
}

bool CopyFileAtomic(const std::string& from, const std::string& to) {
  // The whole source is held in memory; an unreadable source gives false, with no errno reported.
  auto bytes = ReadWholeFile(from);
  if (!bytes) return false;
  return ReplaceFileAtomic(to, *bytes);
}

}  // namespace orvane::platform
