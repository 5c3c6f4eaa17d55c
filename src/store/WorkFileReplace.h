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
};

// Writes `bytes` to the work file, asks whether the data file is busy, and
// replaces the data file atomically. The work file is deleted afterwards,
// also when the data file was busy unless `keepWorkFileWhenBusy`.
ReplaceOutcome ReplaceThroughWorkFile(const WorkFileReplace& files, const std::string& bytes);

}  // namespace orvane
