#include "store/DataFolder.h"

#include "platform/FileSystem.h"
#include "store/StoreNotices.h"

namespace orvane {

bool MakeDataFolderAgain(const std::string& folder, int groupNo, std::vector<std::string>& notes) {
  if (folder.empty() || platform::DirectoryExists(folder)) return true;
  platform::MakeDirectories(folder);
  const bool made = platform::DirectoryExists(folder);
  if (made) LogAndNote(groupNo, DataFolderMadeText(folder), notes);
  return made;
}

}  // namespace orvane
