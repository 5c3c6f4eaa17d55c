/*
 * Backs the helpers of TestSupport.h with scoped objects that change process-wide state in their
 * constructors and undo it in their destructors: a temporary folder, the current clock, a folder
 * blocking a replacement's temporary name, the file size limit, and a folder's mode and
 * capabilities. Message boxes go from platform::SetMessageResponder to AnswerInTest, which passes
 * each one to the newest live MessageRecorder. That recorder's RecordedBoxes keep the boxes until
 * its destructor reports those the test never read. The free functions at the end compute dates
 * and compare files for assertions.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/CivilCalendar.h"
#include "platform/TextCodec.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX of tmpl in place and returns null on failure; path_ then takes
  // tmpl rather than a null pointer.
  char* p = mkdtemp(tmpl.data());
  path_ = p ? p : tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// FakeClock holds milliseconds, so the seconds are scaled by 1000.
ScopedFakeClock::ScopedFakeClock(int64_t utcSeconds, int biasMinutes) : clock_(utcSeconds * 1000, biasMinutes) {
  platform::SetCurrentClock(&clock_);
}

ScopedFakeClock::~ScopedFakeClock() { platform::SetCurrentClock(nullptr); }

ScopedReplaceFailure::ScopedReplaceFailure(std::string path) : blocker_(platform::ReplaceTempName(path)) {
  std::filesystem::create_directory(blocker_);
}

ScopedReplaceFailure::~ScopedReplaceFailure() {
  std::error_code ec;
  std::filesystem::remove_all(blocker_, ec);
}

ScopedFileSizeLimit::ScopedFileSizeLimit(long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  oldSoft_ = static_cast<unsigned long long>(limit.rlim_cur);
  // Ignoring SIGXFSZ turns an over-limit write into an EFBIG error instead of the signal's default
  // end of the process; only the soft limit changes, so bytes must not exceed the hard limit.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // The limit is raised before the old handler returns, so no write in between can meet a
  // default-acting SIGXFSZ.
  limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler_);
}

namespace {

// The capability sets of the calling thread (its first 32 capabilities).
bool ThreadCapabilities(__user_cap_data_struct (&data)[2]) {
  // Version 3 takes two data structs, the first for capabilities 0 to 31; pid 0 names the calling
  // thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetThreadCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ScopedReadOnlyFolder::ScopedReadOnlyFolder(std::string path) : path_(std::move(path)) {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return;
  oldMode_ = st.st_mode & 07777;
  restoreMode_ = ::chmod(path_.c_str(), 0555) == 0;
  __user_cap_data_struct caps[2]{};
  constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;
  // Only the effective set loses CAP_DAC_OVERRIDE; the permitted set keeps it, which lets the
  // destructor raise it again.
  if (ThreadCapabilities(caps) && (caps[0].effective & kOverride) != 0) {
    savedEffective_ = caps[0].effective;
    caps[0].effective &= ~kOverride;
    dropped_ = SetThreadCapabilities(caps);
  }
  // O_EXCL makes the open either create the probe or fail; a created probe is removed at once, and
  // holds_ is true only when creation failed.
  const std::string probe = path_ + "/.write-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  holds_ = fd < 0;
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
  }
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder() {
  __user_cap_data_struct caps[2]{};
  if (dropped_ && ThreadCapabilities(caps)) {
    caps[0].effective = savedEffective_;
    SetThreadCapabilities(caps);
  }
  if (restoreMode_) ::chmod(path_.c_str(), static_cast<mode_t>(oldMode_));
}

namespace {

MessageRecorder*& CurrentRecorder() {
  static MessageRecorder* current = nullptr;
  return current;
}

std::string Describe(const platform::MessageRequest& box) { return "[" + box.title + "] " + box.text; }

platform::MsgResult AnswerInTest(const platform::MessageRequest& box) {
  // Without a recorder the running test fails, yet the box still gets its default answer so the
  // code under test goes on.
  if (MessageRecorder* recorder = CurrentRecorder()) return recorder->Answer(box);
  ADD_FAILURE() << "unexpected message box " << Describe(box)
                << " (a test that expects a box answers it through a test::MessageRecorder)";
  return platform::DefaultAnswer(box);
}

}  // namespace

std::vector<platform::MessageRequest> RecordedBoxes::Unlooked() const {
  std::vector<value_type> out;
  // Starts at read_, the item count at the test's last read, and skips boxes answered by respond
  // or answers.
  for (size_t i = read_; i < items_.size(); ++i) {
    if (!answered_[i]) out.push_back(items_[i]);
  }
  return out;
}

MessageRecorder::MessageRecorder() : outer_(CurrentRecorder()) {
  CurrentRecorder() = this;
  platform::SetMessageResponder(AnswerInTest);
}

MessageRecorder::~MessageRecorder() {
  CurrentRecorder() = outer_;
  for (const platform::MessageRequest& box : boxes.Unlooked()) {
    ADD_FAILURE() << "message box that the test never looked at: " << Describe(box);
  }
}

platform::MsgResult MessageRecorder::Answer(const platform::MessageRequest& box) {
  if (respond) {
    boxes.Add(box, true);
    return respond(box);
  }
  // The index is the count before this box is added: the first box gets answers[0], and after
  // boxes.clear() counting starts again from answers[0].
  const size_t index = boxes.Count();
  if (index < answers.size()) {
    boxes.Add(box, true);
    return answers[index];
  }
  boxes.Add(box, false);
  return platform::DefaultAnswer(box);
}

void FailUnexpectedMessageBoxes() { platform::SetMessageResponder(AnswerInTest); }

double LocalDate(int y, int mo, int d, int h, int mi, int s) {
  // Adding 25569 to the DaysFromCivil count gives days since 1899-12-30, as the header states; the
  // time becomes the fraction, e.g. 18:00:00 adds 64800 / 86400 = 0.75.
  return static_cast<double>(platform::DaysFromCivil(y, mo, d) + 25569) + (h * 3600 + mi * 60 + s) / 86400.0;
}

int64_t JstToUtc(int y, int mo, int d, int h, int mi, int s) {
  // JST is nine hours ahead of UTC (bias -540), so 09:00:00 JST is 00:00:00 UTC of the same date.
  return platform::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - 9 * 3600;
}

double TimeFactor() {
  static const double factor = [] {
    const char* text = std::getenv("ORVANE_TEST_TIME_FACTOR");
    if (!text || !*text) return 1.0;
    char* end = nullptr;
    const double f = std::strtod(text, &end);
    // The whole text must be a number from 1 to 100: "2.5" gives 2.5, while "3x" and "0.5" give 1.
    return end != text && *end == '\0' && f >= 1 && f <= 100 ? f : 1.0;
  }();
  return factor;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string FileDifferences(const std::map<std::string, std::string>& actual,
                            const std::map<std::string, std::string>& expected) {
  std::string report;
  for (const auto& [name, bytes] : expected)
    if (!actual.count(name)) report += "missing " + name + "\n";
  for (const auto& [name, bytes] : actual) {
    auto it = expected.find(name);
    if (it == expected.end()) {
      report += "unexpected " + name + "\n";
      continue;
    }
    if (bytes == it->second) continue;
    size_t at = 0;
    while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
    // Searching back from at - 1 keeps a difference at a line's first byte on that line: for
    // "ab\ncd" against "ab\nce", at is 4, the newline is found at 2, and both lines start at 3.
    const size_t start = bytes.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    // Both files share the bytes before at, so one offset starts the line in each; it ends at the
    // next carriage return, or at the end when there is none.
    const auto lineAt = [from](const std::string& b) { return b.substr(from, b.find('\r', from) - from); };
    report += name + " differs: \"" + platform::FromCp932(lineAt(bytes)) + "\" where expected \"" +
              platform::FromCp932(lineAt(it->second)) + "\"\n";
  }
  return report;
}

}  // namespace orvane::test
