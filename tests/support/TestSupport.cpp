#include "TestSupport.h"

#include <stdlib.h>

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

MessageRecorder::MessageRecorder() {
  platform::SetMessageResponder([this](const platform::MessageRequest& r) {
    boxes.push_back(r);
    size_t i = boxes.size() - 1;
    if (i < answers.size()) return answers[i];
    return platform::DefaultAnswer(r);
  });
}

MessageRecorder::~MessageRecorder() { platform::SetMessageResponder({}); }

namespace {
// Days from 1899-12-30 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;  // since 1970-01-01
}
}  // namespace

double LocalDate(int y, int mo, int d, int h, int mi, int s) {
  return static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + 25569) +
         (h * 3600 + mi * 60 + s) / 86400.0;
}

int64_t JstToUtc(int y, int mo, int d, int h, int mi, int s) {
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s -
         9 * 3600;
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
