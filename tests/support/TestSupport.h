#pragma once
// Shared helpers for tests: a temporary folder, a fake clock installed for
// the test's lifetime, and a recorder that answers every message box.
#include <functional>
#include <map>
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

// While it lives, the folder at `path` may not be written into by this
// thread: its permissions are read and search only, and where the tests
// run as root the capability that passes over permissions is taken out of
// the thread's effective set. Holds() is false where the folder can still
// be written (a test skips then).
class ScopedReadOnlyFolder {
 public:
  explicit ScopedReadOnlyFolder(std::string path);
  ~ScopedReadOnlyFolder();
  ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
  ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;
  bool Holds() const { return holds_; }

 private:
  std::string path_;
  bool restoreMode_ = false;
  unsigned oldMode_ = 0;
  bool dropped_ = false;
  unsigned savedEffective_ = 0;
  bool holds_ = false;
};

// The boxes a MessageRecorder answered, in the order shown. Reading them
// (size, empty, an element, a loop; or clear) counts as the test having
// looked at every box shown so far.
class RecordedBoxes {
 public:
  using value_type = platform::MessageRequest;
  size_t size() const { return Read().size(); }
  bool empty() const { return Read().empty(); }
  const value_type& operator[](size_t i) const { return Read()[i]; }
  const value_type& front() const { return Read().front(); }
  const value_type& back() const { return Read().back(); }
  std::vector<value_type>::const_iterator begin() const { return Read().begin(); }
  std::vector<value_type>::const_iterator end() const { return Read().end(); }
  void clear() {
    items_.clear();
    answered_.clear();
    read_ = 0;
  }

  // For the recorder: a box and whether the test answered it itself.
  void Add(const value_type& box, bool answeredByTest) {
    items_.push_back(box);
    answered_.push_back(answeredByTest);
  }
  size_t Count() const { return items_.size(); }
  // The boxes shown after the test last read them that it did not answer.
  std::vector<value_type> Unlooked() const;

 private:
  const std::vector<value_type>& Read() const {
    read_ = items_.size();
    return items_;
  }
  std::vector<value_type> items_;
  std::vector<bool> answered_;
  mutable size_t read_ = 0;
};

// While it lives, every message box is recorded and answered: by `respond`
// when set, else from `answers`, else with its default button.
// A box the test did not expect fails it: one shown while no recorder
// lives (see FailUnexpectedMessageBoxes), and one that was answered with
// its default button and never looked at (shown after the test last read
// `boxes`) when the recorder ends. Recorders nest: the newest answers.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  RecordedBoxes boxes;
  // The answer to each box by its place among `boxes` (the first box gets
  // answers[0]); a box past the end gets its default button.
  std::vector<platform::MsgResult> answers;
  // Answers every box in place of `answers` when set.
  std::function<platform::MsgResult(const platform::MessageRequest&)> respond;

  platform::MsgResult Answer(const platform::MessageRequest& box);

 private:
  MessageRecorder* outer_;
};

// Called by the main() of every test program: from then on a message box
// shown while no MessageRecorder lives fails the running test, naming the
// box, and is answered with its default button (without it, the program's
// default writes the box to standard error and goes on).
void FailUnexpectedMessageBoxes();

// Local date-time (days since 1899-12-30) of a calendar date and time.
double LocalDate(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);
// UTC seconds of a local (JST, bias -540) calendar date and time.
int64_t JstToUtc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);

// How much longer than on a quick machine a test that waits on the wall
// clock may let a wait last: the environment variable
// ORVANE_TEST_TIME_FACTOR (a number from 1 to 100; 1 when unset), which
// scripts/test.sh --sanitize sets for the slower sanitizer build.
double TimeFactor();

// Bytes of a file, or "" when missing.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Data files by name (their CP932 bytes): the names only one side has, and
// for each file that differs its first differing line (in UTF-8); empty
// when both hold the same files with the same bytes.
std::string FileDifferences(const std::map<std::string, std::string>& actual,
                            const std::map<std::string, std::string>& expected);

}  // namespace orvane::test
