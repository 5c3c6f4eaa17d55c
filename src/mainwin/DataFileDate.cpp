#include "mainwin/DataFileDate.h"

#include "app/Settings.h"
#include "platform/FileBusy.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

DataFileTime GetDataFileDate(const std::optional<std::string>& fileName) {
  DataFileTime t;
  t.state = DataFileTime::State::NoFile;
  if (!fileName) return t;
  const std::string path = Setting.DataFolder + "/" + *fileName;
  const std::optional<platform::FileStamp> stamp = platform::ReadFileStamp(path);
  // A file another program holds open may be half written: it counts as
  // absent until that program lets it go, and is read again then.
  if (!stamp || platform::IsFileOpenElsewhere(path)) return t;
  t.state = DataFileTime::State::Present;
  t.stamp = *stamp;
  return t;
}

}  // namespace orvane
