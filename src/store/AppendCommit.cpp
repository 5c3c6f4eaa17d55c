/*
 * Gives each station an owner tag for its appends, and handles the case where a commit takes back
 * a station's appends.
 */
#include "store/AppendCommit.h"

#include "store/DataFileText.h"
#include "store/DerivedRepair.h"
#include "store/KnownFiles.h"
#include "store/StoreNotices.h"

namespace orvane {

// For example, group 2 and station 5 give 2 × 32 + 5 = 69.
int AppendOwnerOf(const StationFileSetup& station) { return station.GroupNo * 32 + station.ID; }

// The known copy is dropped so the file is read again from disk, and the station's derived files
// are marked for repair before the error is logged.
std::vector<std::string> NoteAppendsTakenBack(const StationFileSetup& station, const std::string& path, int error) {
  std::vector<std::string> texts;
  ForgetKnownFile(path);
  NoteDerivedFilesInDoubt(station.Path, station.GroupNo, station.ID);
  LogAndNote(station.GroupNo, FileErrorText(FileTitle(path), error), texts);
  return texts;
}

}  // namespace orvane
