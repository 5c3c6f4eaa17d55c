#pragma once
// Shared helpers for tests: a temporary folder, a fake clock installed for
// the test's lifetime, and a recorder that answers every message box.
#include <string>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/MessageBox.h"

namespace orvane::test {

// A fresh folder under $TMPDIR, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Installs a FakeClock as the current clock; restores the system clock.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(int64_t utcSeconds = 0, int biasMinutes = -540);
  ~ScopedFakeClock();
  platform::FakeClock& clock() { return clock_; }
  platform::FakeClock* operator->() { return &clock_; }

 private:
  platform::FakeClock clock_;
};

// While it lives, every replacement of the file at `path` fails before the
// file is touched, as a full disk or a crash before the rename would leave
// it: a folder stands where the replacement's temporary file would go.
class ScopedReplaceFailure {
 public:
  explicit ScopedReplaceFailure(std::string path);
  ~ScopedReplaceFailure();
  ScopedReplaceFailure(const ScopedReplaceFailure&) = delete;
  ScopedReplaceFailure& operator=(const ScopedReplaceFailure&) = delete;

 private:
  std::string blocker_;
};

// While it lives, no file of this process grows past `bytes`: a write
// beyond fails as it would on a full disk (EFBIG; the signal the system
// sends with it is ignored meanwhile).
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(long bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_;
  void (*oldHandler_)(int);
};

// Records every message box and answers it (default: its default button).
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  std::vector<platform::MessageRequest> boxes;
  // Answers to give, in order; once used up, the default button answers.
  std::vector<platform::MsgResult> answers;
};

// Local date-time (days since 1899-12-30) of a calendar date and time.
double LocalDate(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);
// UTC seconds of a local (JST, bias -540) calendar date and time.
int64_t JstToUtc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);

// Bytes of a file, or "" when missing.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace orvane::test
