#pragma once
// A data file is never edited in place: its new content goes to a work file
// in the data folder and then replaces the data file whole, unless another
// program holds the data file open.
#include <string>

namespace orvane {

enum class ReplaceOutcome {
  Replaced,  // the data file holds the new content, the work file is gone
  Busy,      // the data file is held open elsewhere and kept its content
  Failed,    // a file error; the data file kept its content
};

struct WorkFileReplace {
  std::string target;    // the data file
  std::string workFile;  // the work file in the data folder
  bool keepWorkFileWhenBusy = false;
  // The new content leaves out lines of the data file that its reader could
  // not read: the original is kept aside first (store/BrokenOriginal.h).
  bool keepOriginal = false;
};

struct ReplaceResult {
  ReplaceOutcome outcome = ReplaceOutcome::Failed;
  std::string keptOriginalAs;  // the side file, when the original was kept aside
  int error = 0;               // Failed: the errno of the step that failed, when known
};

// Writes `bytes` to the work file, asks whether the data file is busy, keeps
// the original aside when asked (a data file whose original cannot be kept
// is not replaced: Failed), and replaces the data file atomically. The work
// file is deleted afterwards, also when the data file was busy unless
// `keepWorkFileWhenBusy`.
ReplaceResult ReplaceThroughWorkFile(const WorkFileReplace& files, const std::string& bytes);

}  // namespace orvane
