#include "store/StoreNotices.h"

#include "store/EventLog.h"
#include "store/StoreHost.h"

namespace orvane {

std::string FileBusyText(const std::string& title) { return "[FileBusy]" + title + "への書き込みができません。"; }

std::string FileErrorText(const std::string& title) { return "[FileError]" + title + "への書き込みができません。"; }

std::string FileMissingText(const std::string& path) { return "[FileNotFound]" + path + "が見当たりません．"; }

void LogAndShow(int groupNo, const std::string& text) {
  WriteEventLog(groupNo, text);
  CurrentStoreHost().ShowStatus(text);
}

}  // namespace orvane
