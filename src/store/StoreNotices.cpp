#include "store/StoreNotices.h"

#include "store/DataFileText.h"
#include "store/EventLog.h"
#include "store/StoreHost.h"

namespace orvane {

std::string FileBusyText(const std::string& title) { return "[FileBusy]" + title + "への書き込みができません。"; }

std::string FileErrorText(const std::string& title) { return "[FileError]" + title + "への書き込みができません。"; }

std::string FileReadErrorText(const std::string& title) { return "[FileError]" + title + "を読み込めません。"; }

std::string FileMissingText(const std::string& path) { return "[FileNotFound]" + path + "が見当たりません．"; }

void LogAndShow(int groupNo, const std::string& text) {
  WriteEventLog(groupNo, text);
  CurrentStoreHost().ShowStatus(text);
}

void ReportAnnualResult(int groupNo, const AnnualReportResult& result) {
  switch (result.status) {
    case AnnualReportStatus::Written:
      return;
    case AnnualReportStatus::MonthFileMissing:
      LogAndShow(groupNo, FileMissingText(result.file));
      return;
    case AnnualReportStatus::BadMonthFile:
    case AnnualReportStatus::BadYearFile:
      LogAndShow(groupNo, FileReadErrorText(FileTitle(result.file)));
      return;
    case AnnualReportStatus::WriteFailed:
      LogAndShow(groupNo, FileErrorText(FileTitle(result.file)));
      return;
  }
}

}  // namespace orvane
