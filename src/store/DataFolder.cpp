/*
 * Recognizes the file names the store writes in a data folder and clears what is left from
 * interrupted rewrites. Names are matched against fixed shapes in which '#' stands for a digit. A
 * leftover is one of the shared work files, or a data-file, broken-side or "Refetch_####.txt" name
 * followed by the replace-temporary suffix. RemoveReplaceLeftovers clears each folder at most once
 * per run.
 */
#include "store/DataFolder.h"

#include <set>

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/DataFiles.h"
#include "store/StoreNotices.h"

namespace orvane {
namespace {

// `text` has the shape of `shape`, where '#' stands for a digit and every
// other character for itself.
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // E.g. "D060720_0102.csv" fits "D######_####.csv".
    if (shape[i] == '#' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// The names of the day, month and year files (store/DataFiles.h).
bool IsDataFileName(std::string_view name) {
  return HasShape(name, "D######_####.csv") || HasShape(name, "M####_####.csv") || HasShape(name, "Y####_####.csv");
}

// "<data file>.<yyyymmddhhmmss>[-n].broken" (store/BrokenOriginal.h).
bool IsBrokenSideName(std::string_view name) {
  constexpr std::string_view kBroken = ".broken";
  if (name.size() < kBroken.size() || name.substr(name.size() - kBroken.size()) != kBroken) return false;
  name.remove_suffix(kBroken.size());
  const size_t stamp = name.rfind('.');
  // The last point before ".broken" starts the stamp, since the data-file name before it contains
  // only the ".csv" point.
  if (stamp == std::string_view::npos || !IsDataFileName(name.substr(0, stamp))) return false;
  std::string_view rest = name.substr(stamp + 1);
  // A rest shorter than 14 characters gives a shorter substring, which the shape rejects.
  if (!HasShape(rest.substr(0, 14), "##############")) return false;
  rest.remove_prefix(14);
  if (rest.empty()) return true;
  // An optional counter is "-" followed by at least one digit.
  if (rest.size() < 2 || rest[0] != '-') return false;
  for (char c : rest.substr(1))
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool MakeDataFolderAgain(const std::string& folder, int groupNo, std::vector<std::string>& notes) {
  // An empty folder setting or a folder that already exists counts as success and adds no note.
  if (folder.empty() || platform::DirectoryExists(folder)) return true;
  platform::MakeDirectories(folder);
  // Success is judged by looking for the folder again after the attempt.
  const bool made = platform::DirectoryExists(folder);
  if (made) LogAndNote(groupNo, DataFolderMadeText(folder), notes);
  return made;
}

bool IsReplaceLeftoverName(std::string_view name) {
  for (const std::string_view workFile : {kDayMergeWorkFile, kDayDeleteWorkFile, kMonthMergeWorkFile})
    if (name == workFile) return true;
  // The result for an empty name serves as the suffix that temporary names are matched by.
  static const std::string suffix = platform::ReplaceTempName("");
  // The suffix alone, with nothing before it, is not a leftover.
  if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) return false;
  name.remove_suffix(suffix.size());
  return IsDataFileName(name) || IsBrokenSideName(name) || HasShape(name, "Refetch_####.txt");
}

bool IsCollectorWorkingFileName(std::string_view name) {
  static const std::string suffix = platform::ReplaceTempName("");
  const bool temporary = name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
  // Broader than IsReplaceLeftoverName: any name ending in the temporary suffix counts, whatever
  // comes before it.
  return temporary || IsReplaceLeftoverName(name) || HasShape(name, "Refetch_####.txt");
}

void RemoveReplaceLeftovers(const std::string& folder) {
  std::string key = folder;
  while (key.size() > 1 && key.back() == platform::kPathSeparator) key.pop_back();
  static std::set<std::string> touched;
  // Trailing separators are trimmed first, so "a/" and "a" share one entry, and the static set
  // makes repeat calls for a folder do nothing.
  if (key.empty() || !touched.insert(key).second) return;
  // Regular files only: a folder of that name is nobody's leftover.
  for (const std::string& name : platform::ListFiles(key))
    if (IsReplaceLeftoverName(name)) platform::RemoveFile(key + platform::kPathSeparator + name);
}

}  // namespace orvane
