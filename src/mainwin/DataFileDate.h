#pragma once
// What the refresh timer compares to notice that the data file behind the
// current view was written: the file's last-write time to the nanosecond
// and its size, so two writes within one second are both seen.
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace orvane {

struct DataFileTime {
  enum class State {
    Unset,   // no view built yet
    NoFile,  // missing, unreadable, or held open by another program
    Present,
  };
  State state = State::Unset;
  platform::FileStamp stamp;
  bool operator==(const DataFileTime&) const = default;
};

// The time of a bare file name in the data folder (Setting.DataFolder); no name (no station
// chosen, or a view without a data file) gives NoFile.
DataFileTime GetDataFileDate(const std::optional<std::string>& fileName);

}  // namespace orvane
