#include "TestSupport.h"

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/CivilCalendar.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  char* p = mkdtemp(tmpl.data());
  path_ = p ? p : tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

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
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler_);
}

namespace {

MessageRecorder*& CurrentRecorder() {
  static MessageRecorder* current = nullptr;
  return current;
}

std::string Describe(const platform::MessageRequest& box) { return "[" + box.title + "] " + box.text; }

platform::MsgResult AnswerInTest(const platform::MessageRequest& box) {
  if (MessageRecorder* recorder = CurrentRecorder()) return recorder->Answer(box);
  ADD_FAILURE() << "unexpected message box " << Describe(box)
                << " (a test that expects a box answers it through a test::MessageRecorder)";
  return platform::DefaultAnswer(box);
}

}  // namespace

std::vector<platform::MessageRequest> RecordedBoxes::Unlooked() const {
  std::vector<value_type> out;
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
  return static_cast<double>(platform::DaysFromCivil(y, mo, d) + 25569) + (h * 3600 + mi * 60 + s) / 86400.0;
}

int64_t JstToUtc(int y, int mo, int d, int h, int mi, int s) {
  return platform::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - 9 * 3600;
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

}  // namespace orvane::test
