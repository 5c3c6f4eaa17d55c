#include "store/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

int16_t LogRetentionDays = 90;

namespace {

bool IsUtf8Lead(unsigned char c) { return (c & 0xC0) != 0x80; }

size_t CharCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += IsUtf8Lead(c);
  return n;
}

// Byte offset of the character with the 0-based index `index`.
size_t ByteOffsetOfChar(std::string_view text, size_t index) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsUtf8Lead(static_cast<unsigned char>(text[i]))) continue;
    if (n == index) return i;
    ++n;
  }
  return text.size();
}

int OpenForAppending(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// The day's log file of each group stays open between lines. Every line
// still goes to the file its path names at that moment: a file renamed,
// deleted or replaced by another program (or a new day, a new log folder)
// is opened afresh, so the files hold what opening them for each line
// would give, without an open and a close per line.
struct OpenLog {
  std::string path;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};
std::array<OpenLog, kGroupCount + 1> openLogs;

bool StillThere(const OpenLog& log, const std::string& path) {
  if (log.fd < 0 || log.path != path) return false;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && st.st_dev == log.device && st.st_ino == log.inode;
}

// Appends to the group's file in `folder`, making the folder first only
// when it is missing: the folder is made once, not looked for with every
// line, and made again when it vanished.
bool AppendToGroupFile(int groupNo, const std::string& folder, const std::string& path, const std::string& bytes) {
  OpenLog& log = openLogs[static_cast<size_t>(groupNo)];
  if (!StillThere(log, path)) {
    if (log.fd >= 0) ::close(log.fd);
    log = OpenLog{};
    int fd = OpenForAppending(path);
    if (fd < 0 && errno == ENOENT) {
      MakeFolderTree(folder);
      fd = OpenForAppending(path);
    }
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      if (fd >= 0) ::close(fd);
      return false;
    }
    log = OpenLog{path, fd, st.st_dev, st.st_ino};
  }
  return ::write(log.fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// The character count of each group's CommLog as the last append left it,
// with its length in bytes then, so that a line costs its own count and
// not the whole log's. A log changed by anyone else since (the settings
// load copies it, tests set it) is counted again when its length differs.
struct KnownCount {
  size_t bytes = 0;
  size_t chars = 0;
};
std::array<KnownCount, kGroupCount + 1> knownCounts;

// AppendRolling of a log of `logChars` characters; returns the count after.
size_t AppendCounted(std::string& log, size_t logChars, std::string_view line) {
  log.append(line);
  log.append("\r\n");
  const size_t length = logChars + CharCount(line) + 2;
  if (length <= kCommLogLimit) return length;
  // The first LF at or after character position length - limit (from 1).
  const size_t from = ByteOffsetOfChar(log, length - kCommLogLimit - 1);
  const size_t lf = log.find('\n', from);
  if (lf == std::string::npos) return length;
  const size_t dropped = CharCount(std::string_view(log).substr(0, lf + 1));
  log.erase(0, lf + 1);
  return length - dropped;
}

bool TwoDigits(std::string_view text, int& value) {
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1])))
    return false;
  value = (text[0] - '0') * 10 + (text[1] - '0');
  return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Day number of the date in a log-file name, or -1 when it is no log file.
int64_t LogFileDay(std::string_view name) {
  if (name.size() != 15 || !EqualsIgnoreCase(name.substr(0, 2), "ZQ") || name[8] != '_' ||
      !EqualsIgnoreCase(name.substr(11), ".log"))
    return -1;
  int yy = 0, mm = 0, dd = 0;
  if (!TwoDigits(name.substr(2, 2), yy) || !TwoDigits(name.substr(4, 2), mm) || !TwoDigits(name.substr(6, 2), dd))
    return -1;
  const int year = yy >= 70 ? 1900 + yy : 2000 + yy;
  if (mm < 1 || mm > 12 || dd < 1 || dd > GregorianMonthDays(year, mm)) return -1;
  return DayNumberOf(year, mm, dd);
}

}  // namespace

std::string LogTimestamp(double localDate) {
  CivilDateTime c = SplitLocalDate(localDate);
  std::string year = std::to_string(c.Year);
  return year + "/" + FormatTwoDigits(c.Month) + "/" + FormatTwoDigits(c.Day) + " " + std::to_string(c.Hour) + ":" +
         FormatTwoDigits(c.Minute) + ":" + FormatTwoDigits(c.Second);
}

std::string EscapeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r')
      out += "[CR]";
    else if (c == '\n')
      out += "[LF]";
    else
      out += c;
  }
  return out;
}

void AppendRolling(std::string& log, std::string_view line) { AppendCounted(log, CharCount(log), line); }

std::string LogFileName(double localDate, int groupNo) {
  CivilDateTime c = SplitLocalDate(localDate);
  return "ZQ" + FormatTwoDigits(c.Year) + FormatTwoDigits(c.Month) + FormatTwoDigits(c.Day) + "_" +
         FormatTwoDigits(groupNo) + ".log";
}

void AppendGroupLog(int groupNo, std::string_view datedLine) {
  if (groupNo < 1 || groupNo > kGroupCount) return;
  std::string& log = Setting.Groups[groupNo].CommLog;
  KnownCount& known = knownCounts[static_cast<size_t>(groupNo)];
  const size_t chars = known.bytes == log.size() ? known.chars : CharCount(log);
  known.chars = AppendCounted(log, chars, datedLine);
  known.bytes = log.size();
  if (!Setting.LogCollection) return;
  AppendToGroupFile(groupNo, Setting.LogFolder,
                    AddBackslash(Setting.LogFolder) + LogFileName(platform::NowLocalDate(), groupNo),
                    platform::ToCp932(datedLine) + "\r\n");
}

void WriteEventLog(int groupNo, std::string_view text) {
  std::string line = LogTimestamp(platform::NowLocalDate()) + " " + std::string(text);
  AppendGroupLog(groupNo, EscapeLineBreaks(line));
}

void DeleteOldLogsIn(const std::string& folder, double today, int retentionDays) {
  if (!platform::DirectoryExists(folder)) return;
  const int64_t todayNumber = DayNumberOfDate(today);
  const std::string prefix = AddBackslash(folder);
  for (const auto& name : platform::ListFiles(folder)) {
    const int64_t day = LogFileDay(name);
    if (day < 0) continue;
    if (todayNumber - day >= retentionDays) platform::RemoveFile(prefix + name);
  }
}

void DeleteOldLogs() { DeleteOldLogsIn(Setting.LogFolder, platform::NowLocalDate(), LogRetentionDays); }

void DeleteOldLogsOnTick() {
  static int64_t lastDay = -1;
  const double now = platform::NowLocalDate();
  if (SplitLocalDate(now).Hour != 0) return;
  const int64_t day = DayNumberOfDate(now);
  if (day == lastDay) return;
  lastDay = day;
  DeleteOldLogs();
}

}  // namespace orvane
